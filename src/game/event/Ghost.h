#pragma once
// One ghost, which crosses the tank from edge to edge for as long as it exists.

#include "game/core/GameComponent.h"

namespace morqi {

class Ghost : public GameComponent {
public:
    /// The world's x at the two ends of a crossing.
    struct Edges {
        float left;
        float right;
    };

    /// `startTenth` tells how far across the tank the object stands, 0 to 9.
    Ghost(Scene& scene, const Services& services, SceneObject object, Edges edges, int startTenth);

    /// Sets it drifting.
    void GhostAwake() { start(dropGhost()); }
    /// Ends its routines and tweens where they stand, and removes its object.
    void vanish();

private:
    Routine dropGhost();
    /// The crossings, one after another.
    Routine MoveGhost();
    /// Bobs the picture up and down without end.
    void GhostMove() const;
    /// Draws how far a crossing climbs, in pixels.
    float drawClimb();

    Routine fadeInGhost() { return fade(+1); }
    Routine fadeOutGhost() { return fade(-1); }
    Routine fade(float direction);

    SceneObject ghostObj;
    Image obakeImage{ghostObj.child("obakeImage")}; ///< the picture
    Edges edges;
    int startTenth;

    int positionScore = 0; ///< the height, in steps from where it began
    bool isLeft = false;   ///< swimming to the left
    Seconds crossingTime{};
    float obakeImageOpacity = 0;
};

} // namespace morqi
