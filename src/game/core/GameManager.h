#pragma once
// The hub of the scene and the only driver of time. Its sources are split by job: the main loop, the
// catch-up for time away, the life cycle, the profile card, the links and the debug text.

#include "game/core/GameComponent.h"
#include "platform/Signal.h"

namespace morqi {

class AquariumController;
class ArtworkController;
class AudioManager;
class DeathManagement;
class Disease;
class EbiManager;
class Equipment;
class eventScript;
class generationSave;
class GhostController;
class Growth;
class hunger;
class LocalNotificationManager;
class LotteryEnemy;
class Mornaquid;
class RewardAdController;
class StartMethod;
class TabController;
class ToyController;
class WaterQuality;
class Yadokashi;

class GameManager : public GameComponent {
public:
    static constexpr int kMostPoints = 99'999'999;

    using GameComponent::GameComponent;

    void onStart() override;
    void lateUpdate() override;

    // Points (MP).
    void showPoints();
    /// Takes the price, saves and shows the rest. With too few points it does nothing and gives false.
    bool spendPoints(int price);
    /// Adds, saves and shows.
    void earnPoints(int points);
    /// Adds and saves. The total stays between 0 and `kMostPoints`.
    void addMP(int _mp);

    // Time.
    /// A clock that was set back by a minute or more kills the creature.
    void checkTimeTravel();
    /// Kills a creature whose hunger has reached its limit.
    Routine checkHunger();

    // Sleep.
    void SetSleep(bool sleep);
    /// The sleep begins now, as far as oversleeping is concerned.
    void updateSleepingTime();

    // The shrimp ("ebi") and the babysitter.
    void setEbi(bool isSet);
    void showShrimpTime();
    void setBabySitter(bool isSet);
    void showBabySitterTime();
    /// Restores a stay that was under way when the game closed.
    Routine checkBabySitter();

    // Traits, drawn at birth.
    void rouletteLikes();
    void rouletteAlbino();
    void roulettePersonality();
    int getPersonality();
    void setAlbino(int _id);

    // The adult size, which the meals and deaths of this life decide.
    void MaximumMorQiCalculation();
    int CalculateMorQiScore() const;

    // The profile card.
    void SetStatus();
    void setProfilePanel();
    void ShowGenePanel();
    void openNameField(bool _isOpen);
    void setName();

    // The life cycle. Each of these ends in a scene reload.
    /// The rebirth: writes this life into the record book and begins the next.
    void reincarnationData();
    void RevivalData();
    /// Starts this generation again from the egg.
    void resetData();
    Routine ReloadScene();
    void ReloadScene_void() { start(ReloadScene()); }
    /// The creature, and the places where enemies stand.
    void setCreatureShown(bool shown);

    // The guide and the outside pages.
    void endFirstPlay();
    void OpenReview();
    void onOtherButton();
    void onTavikShopButton();
    void onMorQiShopButton();
    void onXButton();
    void onWeiboButton();
    void onFaceBookButton();
    void onXiaohongshuButton();

    // Debugging.
    void SetDebug();
    void SetCopyBuffer(const std::string& text);
    void CopyDebugLog();
    void ChangeHeat_test(int num);
    void ttt();

    int MorqiPoint = 0;
    bool isSleep = false;
    bool isReincarnation = false;          ///< from the tap on the rebirth button until the reload
    bool isReincarnationAnimation = false; ///< the rebirth show is running
    bool isMaximumMorQiSize = false;
    int MaximumMorQiSize = 0;

    Text MorqiPointText{scene, "MorqiPointText"};
    Text nameText{scene, "nameText"};
    InputField inputField_name{scene, "inputField_name"};
    SceneObject sleepButton_on{scene, "sleepButton_on"}; ///< shown during sleep; it wakes the creature
    SceneObject nightImage{scene, "nightImage"};
    SceneObject sideButton{scene, "sideButton"};
    SceneObject nichijyoButton{scene, "nichijyoButton"};     ///< the tabs of daily care
    SceneObject breakEnemyButton{scene, "breakEnemyButton"}; ///< in their place during an attack
    SceneObject ReincarnationButton{scene, "ReincarnationButton"};
    SceneObject settingButton{scene, "settingButton"};       ///< the water tab's badge without a shrimp
    SceneObject ebiSettingButton{scene, "ebiSettingButton"}; ///< and with one
    SceneObject BabySitterButtonObj_ON{scene, "BabySitterButtonObj_ON"};   ///< calls the babysitter
    SceneObject BabySitterButtonObj_OFF{scene, "BabySitterButtonObj_OFF"}; ///< shown during the stay
    SceneObject ChinnanagoButtonObj_ON{scene, "ChinnanagoButtonObj_ON"};   ///< calls the garden eels
    SceneObject ChinnanagoButtonObj_OFF{scene, "ChinnanagoButtonObj_OFF"}; ///< shown while they keep watch
    Text AutoCleanText{scene, "AutoCleanText"};
    Text AutoCleanTextCover{scene, "AutoCleanTextCover"};
    Text BabySitterText{scene, "BabySitterText"};
    Text BabySitterTextCover{scene, "BabySitterTextCover"};
};

} // namespace morqi
