#pragma once
// The enemy schedule, and the eel security: three garden eels ("chinnanago") that send notifications when
// the creature is in danger.

#include "game/core/GameComponent.h"

#include <optional>
#include <vector>

namespace morqi {

class AudioManager;
class EbiManager;
class Equipment;
class eventScript;
class Growth;
class hunger;
class PanelButton;
class TabController;
class WaterQuality;

class LocalNotificationManager : public GameComponent {
public:
    using GameComponent::GameComponent;

    void StartMethod_LocalNotificationManager();

    // What the rest of the game calls when it has moved a time that the alerts depend on.
    /// Cancels everything and plans again.
    void replanNotices();
    /// The same, with a new enemy drawn in between.
    void redrawEnemyAndReplan();

    // The enemy schedule. Times are in seconds.
    /// Draws the time and the kind of the next enemy, and saves them.
    void SetUntilEnemy();
    /// Draws and saves the kind, and gives the wait.
    int TimeLotteryEnemy();
    int TimeUntilEnemy() { return TimeLotteryEnemy(); }
    /// For how long no enemy can come.
    int TimeUntilInvincible() const;

    // The alerts.
    /// Those that are pending and those that are shown.
    void CancelAllNotifications();
    /// Plans the alerts if the eels keep watch.
    void SetNotice();
    void CountNoticeTime();
    /// For how long the worn costume holds an enemy off.
    int TimeUntilDefense() const;
    /// How long the creature lives if nobody looks after it.
    int TimeUntilDeath(int untilEnemy) const;
    /// Whether the worn costume turns enemies away by itself.
    bool IsAutomaticEquipment() const;

    // The eels.
    void SetChinnanago();
    void UnsetChinnanago();
    /// Opens the eels' offer, or the page that says why they cannot help.
    void OpenChonanagoPanel();
    bool IsNotificationEnabled() const;
    Routine RequestAuthorization();

    int ScheduledEnemyID = 0;  ///< the kind of the next enemy, 0 to 3
    bool IsChinnanago = false; ///< the eels keep watch

private:
    /// The minutes for which a shrimp will go on cleaning.
    int shrimpStay() const;
    /// Whether an enemy would have a costume to strip away.
    bool wearsShield() const;
    void ScheduleMultipleNotifications(bool isDeath);
    int ScheduleNotification(const std::string& title, const std::string& message, LocalTime scheduledTime);

    Routine openEelPanel();
    Routine showEels();
    Routine hideEels();
    Routine enterWithEelsAt(float height);
    Routine moveEels(float step);
    void MoveOutOfScreen();
    void RestorePosition();

    Peer<hunger> _hunger{scene};
    Peer<Growth> _Growth{scene};
    Peer<WaterQuality> _WaterQuality{scene};
    Peer<EbiManager> _EbiManager{scene};
    Peer<Equipment> _Equipment{scene};
    Peer<eventScript> _eventScript{scene};
    Peer<TabController> _TabController{scene};
    Peer<AudioManager> _AudioManager{scene};
    Peer<PanelButton> _PanelButton{scene};

    std::vector<int> DelaySeconds_List;   ///< the current plan
    std::vector<int> NotificationID_List; ///< what the system calls its alerts

    bool MoveChinnanago = false; ///< the eels are rising
    Model ChinnanagoObj{scene, "ChinnanagoObj"};
    /// In the order in which they rise and sink.
    std::array<Parameter, 3> eels{ChinnanagoObj.parameter("nishiki"), ChinnanagoObj.parameter("zebura"),
                                  ChinnanagoObj.parameter("chin")};
    std::optional<Vec2> ChinnanagoPosition; ///< where they belong, while they are parked off the screen
    RoutineHandle descent;
};

} // namespace morqi
