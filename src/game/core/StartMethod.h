#pragma once
// Rebuilds the game from the saved state whenever the scene loads, in an order of its own.

#include "game/core/GameComponent.h"

namespace morqi {

class AchieveController;
class AquariumController;
class AudioManager;
class AutomaticSubdue;
class DeathManagement;
class EbiManager;
class Equipment;
class eventScript;
class GameManager;
class generationSave;
class GetNews;
class Growth;
class hunger;
class LocalNotificationManager;
class LotteryEnemy;
class Moon;
class Mornaquid;
class Okimono;
class TabController;
class ToyController;
class WaterQuality;

class StartMethod : public GameComponent {
public:
    using GameComponent::GameComponent;

    void onSceneLoad() override;
    /// Starts the components and restores the screen. A step that fails stops no other.
    void StartupProcess();
    void ActiveMethod_BlackOutImage(bool isShow) { BlackOutImage.setShown(isShow); }

    /// The components that this scene's start-up has started, in that order. A slip in the order seldom
    /// shows on the screen at once, so the start-up keeps this record of it.
    const std::vector<const Component*>& componentsStarted() const { return started; }

private:
    // When the scene loads.
    void HandleInitialStartup();
    void HandleBadgeMigration();
    void InitOkimono();
    void ShowVersionText();

    // The steps of the start-up.
    void CheckTimeTravel();
    void ResetEnemyFlagIfBeBorn();
    void CallStartMethods();
    template <class T>
    T& starting(T& component) {
        started.push_back(&component);
        return component;
    }
    void translationMethod();
    /// Loads the counters that the components keep in fields.
    void SaveEachElement();
    void showMorQiName();
    void ShowGrowthStatusIfAlive();
    void setInitialPosition();
    void StartEmotionDisplayCoroutine();
    void SetupGenePanel();
    void showMorQiPoint();
    void CheckFoodPreference();
    void checkBeBorn();

    // Restoring the screen.
    void ShowCurrentGrowthStatus();
    void resumeAttack();
    void showStage();
    void showHelperButtons();
    void showEndOfLife();
    void turnOnTheLight();

    Peer<AchieveController> _AchieveController{scene};
    Peer<AquariumController> _AquariumController{scene};
    Peer<AudioManager> _audioManager{scene};
    Peer<AutomaticSubdue> _automaticSubdue{scene};
    Peer<DeathManagement> _deathManagement{scene};
    Peer<EbiManager> _EbiManager{scene};
    Peer<Equipment> _Equipment{scene};
    Peer<eventScript> _eventScript{scene};
    Peer<GameManager> _GameManager{scene};
    Peer<generationSave> _generationSave{scene};
    Peer<GetNews> _getNews{scene};
    Peer<Growth> _Growth{scene};
    Peer<hunger> _hunger{scene};
    Peer<LocalNotificationManager> _LocalNotificationManager{scene};
    Peer<LotteryEnemy> _lotteryEnemy{scene};
    Peer<Moon> _Moon{scene};
    Peer<Mornaquid> _Mornaquid{scene};
    Peer<Okimono> _okimono{scene};
    Peer<TabController> _tabController{scene};
    Peer<ToyController> _ToyController{scene};
    Peer<WaterQuality> _WaterQuality{scene};

    SceneObject HowUsePanel{scene, "HowUsePanel"};
    Text historyTitleText{scene, "historyTitleText"}; ///< of the record book
    Text VersionText{scene, "VersionText"};
    SceneObject BlackOutImage{scene, "BlackOutImage"};
    SceneObject Albino_StartPosition{scene, "Albino_StartPosition"};

    std::vector<const Component*> started;
};

} // namespace morqi
