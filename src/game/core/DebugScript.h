#pragma once
// The developer's switch: the debug log, the debug objects and the frame rate display.

#include "game/core/GameComponent.h"

namespace morqi {

class DebugScript : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// The switch is set before any other hook, so that the start-up's own lines and failures are logged.
    void onSceneLoad() override;
    void update() override;

    /// Sets the switch: on when the settings allow debugging and list the saved locker key.
    bool checkDebug();

    /// The debug switch. It is evaluated once for each scene.
    static inline bool IsDebug = false;
    /// Leaves the main component's lines out of the log.
    static inline bool IsEasy = false;

    /// Silent unless the switch is on.
    static void DebugLog(std::string_view logText,
                         std::source_location where = std::source_location::current());

private:
    static constexpr int setFrameRate = 60;
    static constexpr Seconds Interval = 0.1s; ///< between two updates of the frame rate

    std::vector<SceneObject> DebugGameObjList{{scene, "debugObjects"}};
    Text _tex{scene, "frameRateText"};
    Seconds _time_mn{};   ///< until the next update
    double _time_cnt = 0; ///< the sum of the frames' rates since the last
    int _frames = 0;
};

} // namespace morqi
