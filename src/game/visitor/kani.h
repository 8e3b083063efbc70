#pragma once
// One wind-up toy crab ("kani"): it drops in, walks to and fro on the sand, and may be eaten.

#include "game/core/GameComponent.h"

namespace morqi {

class kani : public GameComponent {
public:
    kani(Scene& scene, const Services& services, int number);

    /// Drops it into the tank.
    void kaniAwake();
    /// Calls it to the feeding spot.
    void goCenter();
    /// Takes it away.
    void hideKani();
    /// An eaten crab appears at the feeding spot and leaves the way it came.
    Routine goHomeCoroutine();

    SceneObject kaniObj;

private:
    Routine dropKani();
    Routine moveKani();
    Routine goCenterCoroutine();
    Routine walkTo(SceneObject point, Seconds duration);
    void stop();

    SceneObject ToyStartPoint;
    SceneObject ToyEndPoint; ///< where it lands
    SceneObject MovePosition_left;
    SceneObject MovePosition_right;
    SceneObject ricePoint; ///< its place at the feeding spot

    bool isLeft = false; ///< it is at the left end, so the next crossing goes right
    Seconds rndFloat{};  ///< how long a crossing takes
};

} // namespace morqi
