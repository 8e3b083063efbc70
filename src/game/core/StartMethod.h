#pragma once
// Rebuilds the game from the saved state whenever the scene loads, in an order of its own.

#include "game/core/GameComponent.h"

namespace morqi {

class StartMethod : public GameComponent {
public:
    using GameComponent::GameComponent;

    void onSceneLoad() override;
    /// Starts the components and restores the screen. A step that fails stops no other.
    void StartupProcess();
    void ActiveMethod_BlackOutImage(bool isShow);
};

} // namespace morqi
