/*
 * Sorts the creature's state into one of seven cases and sets the tab covers and buttons to match.
 * adjustmentTab() takes the first case that holds and then lays on top what counts in all of them:
 * the cover over hospitality, the lobster's show and the open settings. The cases set different
 * buttons, so what a case does not mention still stands as an earlier call left it.
 */
#include "game/ui/TabController.h"

#include "game/core/GameManager.h"
#include "game/creature/Growth.h"
#include "game/creature/Stages.h"
#include "game/creature/hunger.h"
#include "game/enemy/AutomaticSubdue.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/visitor/ToyController.h"

namespace morqi {

void TabController::adjustmentTab() {
    const int rank = _Growth->GrowthRank;
    const bool attacked = store.get(key::isEnemy) > 0;
    const bool eelsOnWatch = store.get(key::IsChinnanago) == 1;
    _GameManager->ChinnanagoButtonObj_ON.setShown(!attacked && !eelsOnWatch);
    _GameManager->ChinnanagoButtonObj_OFF.setShown(!attacked && eelsOnWatch);

    // The order is the priority: a creature that sleeps through an attack gets the battle's
    // buttons, and a dead one is treated as dead whatever else is saved.
    if (store.get(key::isDead) == 1)
        forTheDead();
    else if (store.get(key::isReincarnation) == 1 ||
             (store.get(key::isYokokujyo) == 1 && rank <= stage::kBaby))
        forTheAbsent();
    else if (attacked || _LotteryEnemy->isWaitingFood || _automaticSubdue->IsMoving)
        forABattle();
    else if (_GameManager->isSleep)
        forASleeper();
    else if (stage::isEgg(rank))
        forAnEgg();
    else if (rank == stage::kBaby)
        forABaby();
    else
        forAnAdult();

    MorQiTan_Cover.setShown(rank < stage::kAdult);
    // This must follow the cases, since block() sets all three covers and would lift this one
    // again.
    if (isHideEbiButton)
        CloseTabCoverList.front().show();
    // Last, so that the settings win over every case. When they close, PanelButton clears
    // isSetting and calls adjustmentTab() again, which brings back the covers of the case.
    if (isSetting)
        block({.water = true, .food = true, .costumes = true});
}

// adjustmentTab() can only hide the side buttons, for the dead and in a battle; this method is
// what brings them back.
void TabController::adjustmentSideButton() {
    const bool busy = store.get(key::isEnemy) > 0 || _automaticSubdue->IsMoving || _hunger->isLunch;
    sideButton.setShown(store.get(key::isDead) != 1 && !stage::isEgg(_Growth->GrowthRank) && !busy);
}

void TabController::forTheDead() {
    block({.water = true, .food = true, .costumes = true});
    sideButton.hide();
    showBabyCostumeButtons(false, false);
}

/// The life is over, or the thief has made off with the baby.
void TabController::forTheAbsent() {
    // An encounter that outlasts the life would leave its button behind.
    if (store.get(key::isEnemy) == 0)
        _GameManager->breakEnemyButton.hide();
    _GameManager->nichijyoButton.hide();
    _ToyController->ToyOffButton.hide();
    // The water tab is not named, so block() opens it.
    block({.food = true, .costumes = true});
    BabyEquipmentButton.hide();
    showBabySitterButtons(false, false);
}

void TabController::forABattle() {
    showEverydayButtons(false);
    sideButton.hide();
    block({.food = true, .costumes = true});
    showBabyCostumeButtons(false, false);
}

void TabController::forASleeper() {
    const int rank = _Growth->GrowthRank;
    const bool canDress = rank == stage::kBaby || stage::isAdult(rank);
    showEverydayButtons(true);
    // Sleep closes the food tab. The costumes stay open for a baby or an adult, and any rank
    // between them finds both tabs closed.
    block({.food = true, .costumes = !canDress});
    showBabyCostumeButtons(false, rank == stage::kBaby);
    if (canDress)
        _Growth->NightEquipmentButton.show();
}

void TabController::forAnEgg() {
    showEverydayButtons(true);
    showBabySitterButtons(false, false);
    block({.food = true, .costumes = true});
    showBabyCostumeButtons(false, false);
}

// The saved minutes choose between the sitter's two buttons: with minutes left she counts as
// staying, with none she is offered. While she walks home the minutes are already 0 but
// isBabySitterMove is set, so neither button shows.
void TabController::forABaby() {
    const bool staying = store.get(key::BabySitterTime) > 0;
    showEverydayButtons(true);
    _ToyController->ToyOffButton.hide();
    block({.food = _hunger->isBabySitter});
    showBabyCostumeButtons(true, false);
    showBabySitterButtons(!staying && !_hunger->isBabySitterMove, staying);
}

void TabController::forAnAdult() {
    showEverydayButtons(true);
    _ToyController->refreshToyButton();
    showBabySitterButtons(false, false);
    block({});
    showBabyCostumeButtons(false, false);
}

// Sets every cover on each call, in the list's order of water, food, costumes.
void TabController::block(Blocked tabs) {
    CloseTabCoverList[0].setShown(tabs.water);
    CloseTabCoverList[1].setShown(tabs.food);
    CloseTabCoverList[2].setShown(tabs.costumes);
}

void TabController::showEverydayButtons(bool everyday) {
    _GameManager->nichijyoButton.setShown(everyday);
    _GameManager->breakEnemyButton.setShown(!everyday);
}

void TabController::showBabyCostumeButtons(bool day, bool night) {
    BabyEquipmentButton.setShown(day);
    BabyNightEquipmentButton.setShown(night);
}

void TabController::showBabySitterButtons(bool offered, bool staying) {
    _GameManager->BabySitterButtonObj_ON.setShown(offered);
    _GameManager->BabySitterButtonObj_OFF.setShown(staying);
}

} // namespace morqi
