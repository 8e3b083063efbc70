#pragma once
// Which two normal costumes, bought one after the other, merge into a combined one.

#include "game/core/GameComponent.h"

namespace morqi {

class Equipment;
class eventScript;

class CheckOverlap : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Whether the worn and the chosen normal costume combine. Puts the combination on, and saves it.
    bool canOverlap();

    /// Whether a normal costume is one of the two pieces of a combined one. The lantern and the box of
    /// sweets keep their powers in a combination.
    static bool isMadeWith(int combined, int piece);

private:
    Peer<Equipment> _Equipment{scene};
    Peer<eventScript> _eventScript{scene};
};

} // namespace morqi
