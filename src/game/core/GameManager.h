#pragma once
// The hub of the scene and the only driver of time. Its sources are split by job: the main loop, the
// catch-up for time away, the life cycle, the profile card, the links and the debug text.

#include "game/core/Absence.h"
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

/// The values of the saved "isJaraFlg".
namespace jingle {
constexpr int kIdle = 0;
constexpr int kArmed = 1;
constexpr int kReady = 2;
} // namespace jingle

class GameManager : public GameComponent {
public:
    static constexpr int kMostPoints = 99'999'999;
    static constexpr int kLongestName = 15; ///< in UTF-16 units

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
    /// For when a life begins again: what is left of the last one's catch-up must not reach it.
    void dropCatchUp() { catchUp.stop(); }

    // Sleep.
    /// The player puts the creature to sleep or wakes it.
    void onSleepButton(bool sleep);
    void SetSleep(bool sleep);
    /// The sleep begins now, as far as oversleeping is concerned.
    void updateSleepingTime();

    // The shrimp ("ebi") and the babysitter.
    void setEbi(bool isSet);
    void showShrimpTime();
    void setBabySitter(bool isSet);
    void showBabySitterTime();
    /// A baby has one of the two buttons, except while she walks.
    void showBabySitterButton();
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
    void showName();
    bool isNameFieldOpen() const { return namePanel_done.isShown(); }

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
    void endFirstPlay() { store.save(key::FirstPlay, 0); }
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
    /// Plays out an absence of that length, without the wait.
    void skipAhead(int minutes);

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

private:
    /// The stamp keeps whole seconds, so one pass of a running game sees up to two of them.
    static constexpr Seconds kLongestOrdinaryPass = 3s;

    // Starting.
    void showWhiteDayPicture();

    // The main loop, and the steps of a pass.
    Routine GameCoroutine();
    void runPass();
    LocalTime GetLastLoginTime(LocalTime fallback) const;
    void HandleDeathFlag();
    void HandleLeaveBasedEvents(Seconds leave);
    void HandleDateChange(LocalTime present, LocalTime last);
    void HandleTimeTravelAndSave(LocalTime present);
    void HandleAutoCleanStatus();
    void HandleDiseaseStatus();
    void HandleSleepStatus(Seconds leave);
    void HandleReincarnationProcess(Seconds leave);
    void UpdateYadokashiTimeText(Seconds leave);
    Routine IntegrationCoroutineFlag();
    /// `guard`, for a step that waits. A failure is logged at the caller's line.
    Routine guarded(std::string_view label, Routine step,
                    std::source_location where = std::source_location::current());

    // Leaving and coming back.
    void OnChangeBackgroundStatus(bool isBackground);
    void noteDepartureOrReturn();

    // Sleep, the shrimp and the babysitter.
    void fallAsleep();
    void wakeUp();
    /// The rows of the picture games whose costume is worn.
    std::vector<int> artworksInPlay() const;
    void sendBabySitterAway();

    // The catch-up.
    Routine checkSleep(Seconds leave);
    Routine checkAutoClean(Seconds leave);
    Routine checkWater();
    Routine LeaveAsIs(Seconds leave);
    Routine CheckDeath(int leaveMinutes);
    Routine ProcessingHunger();
    Routine ProcessingWater();
    Routine ProcessingGrowth();
    Routine ProcessingMP();
    Routine ProcessingEnemy(Store::Hold& hold);
    Routine meetEnemyOrRest(Store::Hold& hold);
    void finishCatchUp();
    void countDownShrimp(int minutes);
    void countDownBabySitter(int minutes);
    void refreshHungerAndFat();
    void ringJingle();
    bool isLeaveAsIs() const { return catchUp.running(); }
    Vitals vitals() const;
    /// 2 while a baby costume doubles growth and points.
    int pace() const;

    // The life cycle.
    void commitRebirth();
    void forgetLife();
    void setJunior();
    Routine reincarnationAnimeCoroutine();

    std::string debugText() const;
    bool isAlive() const { return store.get(key::isDead) == 0; }

    Peer<AquariumController> _AquariumController{scene};
    Peer<ArtworkController> _ArtworkController{scene};
    Peer<AudioManager> _audioManager{scene};
    Peer<DeathManagement> _deathManagement{scene};
    Peer<Disease> _disease{scene};
    Peer<EbiManager> _EbiManager{scene};
    Peer<Equipment> _Equipment{scene};
    Peer<eventScript> _eventScript{scene};
    Peer<generationSave> _generationSave{scene};
    Peer<GhostController> _GhostController{scene};
    Peer<Growth> _Growth{scene};
    Peer<hunger> _hunger{scene};
    Peer<LocalNotificationManager> _LocalNotificationManager{scene};
    Peer<LotteryEnemy> _LotteryEnemy{scene};
    Peer<Mornaquid> _Mornaquid{scene};
    Peer<RewardAdController> _rewardAdController{scene};
    Peer<StartMethod> _startMethod{scene};
    Peer<TabController> _tabController{scene};
    Peer<ToyController> _ToyController{scene};
    Peer<WaterQuality> _WaterQuality{scene};
    Peer<Yadokashi> _Yadokashi{scene};

    Subscription backgroundStatus;
    bool isComebackForground = false; ///< the next frame is the first after a return
    /// The last pass, if it left its time for the next one to credit.
    std::optional<LocalTime> unstampedPass;
    RoutineHandle catchUp;
    Survival TimeAfterSurvival;    ///< what the running catch-up has decided
    int TimeAfterSurvival_sec = 0; ///< the seconds that earn points
    int CoroutineTime = 0;         ///< counts the passes, 0 to 59

    SceneObject shinka{scene, "shinka"};     ///< the light of the rebirth
    SceneObject eggDummy{scene, "eggDummy"}; ///< the egg that appears in it
    Image GenePanelImg{scene, "GenePanelImg"};
    Text GenePanelTxt{scene, "GenePanelTxt"};
    SceneObject namePanel_edit{scene, "namePanel_edit"};
    SceneObject namePanel_done{scene, "namePanel_done"};
    Text debagText{scene, "debagText"};
    SceneObject ppp{scene, "ppp"};
};

} // namespace morqi
