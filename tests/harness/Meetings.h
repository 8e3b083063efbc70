#pragma once
// Everyone who can meet on the sand at once, as a player brings them: the table that the sand's test checks
// and the tour pictures.

#include "harness/Playthrough.h"

#include <functional>
#include <optional>

namespace morqi {

class TestServer;

/// The ornaments that stand on the sand: the service's four, or the one that stands in when it cannot be had.
enum class Ornaments { Four, Offline };

/// Who comes to the sand beside the shrimp at work, how the player brings them and their names on the screen.
struct Meeting {
    std::string who;
    Save save;
    std::function<void(Playthrough&)> bring;
    std::vector<std::string> seen;
    /// What the player serves meanwhile, where they can feed the creature: the food lies on the sand with
    /// them.
    std::optional<int> food;
};

/// Every visitor and toy that can be in the tank with the shrimp, alone or with another.
std::vector<Meeting> meetings();

/// Starts from the meeting's keys with a shrimp at work, the ornaments standing and the garden eels on duty,
/// brings the visitors, serves the meeting's food, and returns the names of all that are on the
/// sand: the shrimp first, then the ornaments, the eels, the visitors and the food.
std::vector<std::string> meet(Playthrough& game, const Meeting& meeting, Ornaments ornaments);

/// Brings every meeting, first offline and then with the service's ornaments, and hands each one's caption
/// and the names that `meet` returns to `seen`.
void forEveryMeeting(
    Playthrough& game, const TestServer& server,
    const std::function<void(const std::string& who, const std::vector<std::string>& names)>& seen);

} // namespace morqi
