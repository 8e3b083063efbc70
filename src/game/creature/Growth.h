#pragma once
// The creature's life clock: it counts the minutes spent alive and awake, and shows the body of each stage,
// or the enemy that has taken the creature's place.

#include "game/core/GameComponent.h"
#include "game/creature/MinuteCounter.h"
#include "game/creature/Stages.h"

namespace morqi {

class AquariumController;
class AudioManager;
class AutomaticSubdue;
class Equipment;
class GameManager;
class LotteryEnemy;
class Mornaquid;
class TabController;
class Yadokashi;
class hunger;

class Growth : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Lists the bodies by stage code, and hands them and their models to the components that drive them.
    void SetGrowthList();
    void StartMethod_Growth();

    // Growing.
    void AdvanceOneMinute();
    /// The stage of life, 0 to 6, even while `GrowthRank` holds an enemy's code.
    int getGrowth() const { return stage::fromMinutes(GrowthPoint); }
    void growBaby();
    void growAdult();
    /// The babysitter hands back a creature that has grown up in its care.
    Routine graduationBabySitter();
    /// The end of life: the creature sparkles and waits for the rebirth button.
    void reincarnationKeep();
    /// For the debug panel: jumps to the growth minutes typed in the field.
    void setGrowthPoint(const InputField& inputField);

    // Showing.
    /// Takes on a stage code at once, and shows its body in the next frame.
    void GrowthPlayer(int growthRank);
    void SetSize();
    /// Puts the picture of `GrowthRank` in the header.
    void showStagePicture();
    /// Chooses the baby's or the adult's nightcap for the night-costume button.
    void checkNightTab();

    // An enemy in the creature's place.
    void ShowEnemy(const SceneObject& enemyObj);
    /// Shows the enemy's speech bubble, with one of the creature's two cries.
    void EnemyCommentRoulette();

    Seconds span = kGameMinute;
    bool GrowthFlg = false;
    int GrowthPoint = 0;        ///< growth minutes of this life
    int GrowthRank = 0;         ///< the stage code: 0 to 6, or 10 to 13 during an attack
    int _growthRank_before = 0; ///< the code when this growth minute began

    std::vector<SceneObject> GrowthList;     ///< the bodies, by stage code
    SceneObject CurrentGrowth;               ///< the body now shown; empty until the first is
    SceneObject kirakira{scene, "kirakira"}; ///< the sparkle at the end of life
    Image _genePanelImage{scene, "_genePanelImage"};
    SceneObject NightEquipmentButton{scene, "NightEquipmentButton"};

    std::vector<SceneObject> enemyPanelObj_List =
        scene.list<SceneObject>("enemyPanelObj_List", 2); ///< bubbles
    std::vector<Image> enemyPanelImage_List =
        scene.list<Image>("enemyPanelImage_List", 2); ///< their captions
    /// What is hidden once an enemy has been repelled.
    std::vector<SceneObject> closeList{
        {scene, "breakEnemyButton"}, enemyPanelObj_List[0], enemyPanelObj_List[1]};

private:
    Routine CountCoroutine();
    void holdEnemyInPlace(int enemyNumber);
    void advanceStage();
    void jumpToStage();
    void comeOfAge();
    void enterBabyStage();
    void showStageAndGauge(int rank);
    void showEgg(int rank);
    void leaveBabysitter();

    Routine GrowthPlayerCoroutine(int growthRank);
    void wakeEgg();
    void swapBody(int growthRank);
    void showFinalSize(bool sizeIsFixed);
    void hideEnemies() const;
    Routine SetEnemyCoroutine(SceneObject enemyObj);

    std::vector<SceneObject> EggObjList = scene.list<SceneObject>("EggObjList", stage::kLastEgg + 1);
    Model BabyObj{scene, "BabyObj"};
    Model AdultObj{scene, "AdultObj"};
    std::vector<SceneObject> EnemyObjList = scene.list<SceneObject>("EnemyObjList", stage::kEnemyKinds);
    Image NightEquipmentButtonImage{scene, "NightEquipmentButtonImage"};
    Image NightEquipmentButtonCloseImage{scene, "NightEquipmentButtonCloseImage"};

    Peer<AquariumController> _AquariumController{scene};
    Peer<AudioManager> _audioManager{scene};
    Peer<AutomaticSubdue> _automaticSubdue{scene};
    Peer<Equipment> _Equipment{scene};
    Peer<GameManager> _GameManager{scene};
    Peer<LotteryEnemy> _lotteryEnemy{scene};
    Peer<Mornaquid> _Mornaquid{scene};
    Peer<TabController> _tabController{scene};
    Peer<Yadokashi> _Yadokashi{scene};
    Peer<hunger> _hunger{scene};
};

} // namespace morqi
