#include "harness/Meetings.h"
#include "harness/Online.h"
#include "harness/TestServer.h"
#include "tour/Tour.h"

namespace morqi {
namespace {

/// The band of the canvas that shows the sand and the water above it, without the tabs.
constexpr QRect kSand{0, 780, 1080, 800};

void everyoneWhoCanMeet(Tour& tour) {
    std::vector<Tour::Cell> cells;
    const TestServer server;
    // Offline first: once connected, the games opened after are.
    for (const Ornaments ornaments : {Ornaments::Offline, Ornaments::Four})
        for (const Meeting& meeting : meetings()) {
            if (ornaments == Ornaments::Four)
                connect(tour, server);
            meet(tour, meeting, ornaments);
            cells.push_back({meeting.who + (ornaments == Ornaments::Four ? ", four ornaments" : ", offline"),
                             tour.part(kSand)});
        }
    tour.sheet("everyone", cells);
}

const Journey sand{"sand", everyoneWhoCanMeet, Journey::Shows::Scenes};

} // namespace
} // namespace morqi
