#pragma once
// Keeps the buttons and panels clear of whatever covers the screen's edges.

#include "game/core/GameComponent.h"

namespace morqi {

class SafeAreaAdjuster : public GameComponent {
public:
    /// Which sides follow the safe area.
    struct Sides {
        bool left, right, top, bottom;
    };

    SafeAreaAdjuster(Scene& scene, const Services& services, std::string_view panelName, Sides sides)
        : GameComponent(scene, services), panel(scene, panelName), sides(sides) {}

    /// Later changes of the safe area are not followed.
    void onStart() override;

private:
    SceneObject panel;
    Sides sides;
};

} // namespace morqi
