#include "harness/Meetings.h"
#include "harness/TestServer.h"
#include "tour/Tour.h"

namespace morqi {
namespace {

/// The band of the canvas that shows the sand and the water above it, without the tabs.
constexpr QRect kSand{0, 780, 1080, 800};

void everyoneWhoCanMeet(Tour& tour) {
    std::vector<Tour::Cell> cells;
    const TestServer server;
    forEveryMeeting(tour, server, [&](const std::string& who, const std::vector<std::string>&) {
        cells.push_back({who, tour.part(kSand)});
    });
    tour.sheet("everyone", cells);
}

const Journey sand{"sand", everyoneWhoCanMeet, Journey::Shows::Scenes};

} // namespace
} // namespace morqi
