#pragma once
// The research badges as the player and the locker see them: the three pages, and the copy on the service.

#include "game/core/GameComponent.h"

namespace morqi {

class AchieveController : public GameComponent {
public:
    using GameComponent::GameComponent;

    void StartMethod_AchieveController();
    /// Grants a badge silently. It is presented when the player next submits the research.
    void GetAchievement(int jsonID);

    // The copy on the service.
    /// Uploads the badges to this device's locker.
    void SaveDB_void();
    /// Asks for the badges of a locker and waits two seconds. It changes no badge.
    Routine GetAchievementJSON_DB(std::string lockerKey);
    /// Replaces the badges with those that the last download brought. If it brought none, they stay.
    void applyDownloadedBadges();

    bool isFinish_getJSON = false; ///< a sound reply to the last download came in time, whatever its code
};

} // namespace morqi
