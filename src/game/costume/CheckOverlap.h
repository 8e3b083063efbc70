#pragma once
// Which two normal costumes, bought one after the other, merge into a combined one.

#include "game/core/GameComponent.h"

#include <optional>

namespace morqi {

class Equipment;
class eventScript;

class CheckOverlap : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Whether the worn and the chosen normal costume combine. Puts the combination on, and saves it.
    bool canOverlap();
    /// The combined costume that two normal ones would make today, in either order.
    std::optional<int> combinationOf(int worn, int chosen) const;

    /// Whether a normal costume is one of the two pieces of a combined one. The lantern and the box of
    /// sweets keep their powers in a combination.
    static bool isMadeWith(int combined, int piece);

private:
    Peer<Equipment> _Equipment{scene};
    Peer<eventScript> _eventScript{scene};
};

} // namespace morqi
