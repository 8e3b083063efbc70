#pragma once
// The developer's switch: the debug log, the debug objects and the frame rate display.

#include "game/core/GameComponent.h"

namespace morqi {

class DebugScript : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// The debug switch. It is evaluated once for each scene.
    static inline bool IsDebug = false;
    /// Leaves the main component's lines out of the log.
    static inline bool IsEasy = false;

    /// Silent unless the switch is on.
    static void DebugLog(std::string_view logText,
                         std::source_location where = std::source_location::current());
};

} // namespace morqi
