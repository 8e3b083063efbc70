#pragma once
// The iris wipe: the screen closes to a point, like the end of an old cartoon, and opens again.

#include "game/core/GameComponent.h"

namespace morqi {

class IrisShot : public GameComponent {
public:
    using GameComponent::GameComponent;

    void IrisIn();
    /// Closes the iris, which opens again by itself.
    void IrisOut();

private:
    Routine reopen();

    SceneObject unmask{scene, "unmask"};       ///< its scale is the size of the hole
    SceneObject unmaskObj{scene, "unmaskObj"}; ///< the mask
};

} // namespace morqi
