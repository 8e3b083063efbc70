#pragma once
// Decides from the creature's state which tabs are blocked and which buttons are offered.

#include "game/core/GameComponent.h"

namespace morqi {

class AutomaticSubdue;
class GameManager;
class Growth;
class LotteryEnemy;
class ToyController;
class hunger;

class TabController : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Call it after any change of the creature's state. An object that the state at hand says nothing
    /// about stays as it is.
    void adjustmentTab();
    /// Shows or hides the side buttons as a group.
    void adjustmentSideButton();

    bool isHideEbiButton = false; ///< the lobster's show is on, which blocks the water tab
    bool isSetting = false;       ///< the settings are open, which blocks every tab

private:
    struct Blocked {
        bool water = false, food = false, costumes = false;
    };

    void forTheDead();
    void forTheAbsent();
    void forABattle();
    void forASleeper();
    void forAnEgg();
    void forABaby();
    void forAnAdult();

    void block(Blocked tabs);
    void showEverydayButtons(bool everyday);
    void showBabyCostumeButtons(bool day, bool night);
    void showBabySitterButtons(bool offered, bool staying);

    Peer<GameManager> _GameManager{scene};
    Peer<Growth> _Growth{scene};
    Peer<hunger> _hunger{scene};
    Peer<LotteryEnemy> _LotteryEnemy{scene};
    Peer<AutomaticSubdue> _automaticSubdue{scene};
    Peer<ToyController> _ToyController{scene};

    std::vector<SceneObject> CloseTabCoverList = scene.list<SceneObject>("CloseTabCover", 3);
    SceneObject BabyEquipmentButton{scene, "BabyEquipmentButton"};
    SceneObject BabyNightEquipmentButton{scene, "BabyNightEquipmentButton"};
    SceneObject sideButton{scene, "sideButton"};
    SceneObject MorQiTan_Cover{scene, "MorQiTan_Cover"}; ///< over hospitality, which is for adults
};

} // namespace morqi
