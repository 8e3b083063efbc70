#pragma once
// For the debug panel: tries the system's notifications out, without the eels.

#include "game/core/GameComponent.h"

namespace morqi {

class testNotice : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Five notifications, ten seconds apart, in place of all others.
    void SettingPush();
    /// One after that many seconds, and one at once.
    void SettingPushAlways(int targetTime);
    void StopPush();

private:
    void registerChannel();
    void push(const std::string& title, const std::string& message, int seconds, int badge);
};

} // namespace morqi
