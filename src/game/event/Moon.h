#pragma once
// The moon over the night's tank, in the real moon's phase. It is drawn once, at start-up.

#include "game/core/GameComponent.h"

namespace morqi {

class Moon : public GameComponent {
public:
    using GameComponent::GameComponent;

    void StartMethod_moon() { getRealMoonJSONData(); }
    /// Draws the moon for the present moment.
    void getRealMoonJSONData();
    void debugFullMoon();

    SceneObject moonAllObj{scene, "moonAllObj"};
    Image fullMoonObj{scene, "fullMoonObj"};
    Image unmask_moonObj{scene, "unmask_moonObj"};
};

} // namespace morqi
