#pragma once
// Ends a life, whatever the cause. It also keeps the banner, and the reset that is hidden in the settings.

#include "game/core/GameComponent.h"

namespace morqi {

class AquariumController;
class AudioManager;
class EbiManager;
class Equipment;
class eventScript;
class GameManager;
class Growth;
class hunger;
class LocalNotificationManager;
class LotteryEnemy;
class Mornaquid;
class PanelButton;
class TabController;
class Yadokashi;

/// Any other number is a death without a banner.
enum class DeathCause {
    DirtyWater = 0,
    Hunger = 1,
    Enemy = 2,
    OtherEnemy = 3,
    ClockSetBack = 5,
    Overslept = 6,
    StrangeFood = 7,
    AlreadyDead = 99, ///< only shows the game-over panel again
};

class DeathManagement : public GameComponent {
public:
    using GameComponent::GameComponent;

    void playerDie(DeathCause cause);
    /// Shows the banner for five seconds.
    Routine InfoNews(std::string infoStr);
    /// Shuts or opens the two choices of the game-over panel.
    void SetCoverObj(bool isSet);

    // The hidden reset.
    /// Every twentieth tap opens its panel.
    void Suicide_TapCount();
    /// Forgets this life, with its counters. The generation, the name, the points and the records stay.
    void Suicide();

    SceneObject GameOverPanel{scene, "GameOverPanel"};
    SceneObject GameOverCheckPanel{scene, "GameOverCheckPanel"}; ///< asks before starting again

private:
    void countDeath();
    void endCareAndConditions();
    void emptyHungerGauge();
    void clearTheTank();

    Peer<AquariumController> _AquariumController{scene};
    Peer<AudioManager> _AudioManager{scene};
    Peer<EbiManager> _EbiManager{scene};
    Peer<Equipment> _Equipment{scene};
    Peer<eventScript> _eventScript{scene};
    Peer<GameManager> _GameManager{scene};
    Peer<Growth> _Growth{scene};
    Peer<hunger> _hunger{scene};
    Peer<LocalNotificationManager> _LocalNotificationManager{scene};
    Peer<LotteryEnemy> _LotteryEnemy{scene};
    Peer<Mornaquid> _Mornaquid{scene};
    Peer<PanelButton> _PanelController{scene};
    Peer<TabController> _TabController{scene};
    Peer<Yadokashi> _Yadokashi{scene};

    int SuicideTapCount = 0;
    SceneObject SuicidePanel{scene, "SuicidePanel"};
    SceneObject SettingsPanel{scene, "panel3"};
    SceneObject infoTextObj{scene, "infoTextObj"};
    Text infoText{scene, "infoText"};
    SceneObject coverImageObj_1{scene, "coverImageObj_1"};
    SceneObject coverImageObj_2{scene, "coverImageObj_2"};
};

} // namespace morqi
