// The life clock, and the work that is done once as each stage begins.

#include "game/creature/Growth.h"

#include "game/core/GameManager.h"
#include "game/core/Numbers.h"
#include "game/costume/Equipment.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/enemy/AutomaticSubdue.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/ui/TabController.h"
#include "game/visitor/Yadokashi.h"

namespace morqi {
namespace {

/// The saved costumes that the next life does not inherit.
constexpr std::array kWornUntilTheEnd{key::isEquipment,        key::isNightEquipment, key::isOverlapEquipment,
                                      key::isBabyEquipment,    key::isNekoEquipment,  key::isGiftEquipment,
                                      key::isFebruaryEquipment};

/// The enemies numbered up to this one are shown anew each minute, with a fresh cry for help.
constexpr int kLastRedrawnEnemy = 3;

} // namespace

void Growth::StartMethod_Growth() {
    start(CountCoroutine());
    _GameManager->isMaximumMorQiSize = store.get(key::isMaximumMorQiSize) == 1;
    _GameManager->MaximumMorQiSize = store.get(key::MaximumMorQiSize);
}

Routine Growth::CountCoroutine() {
    for (;;) {
        // The flag may just have been raised, so the old code has to stay in _growthRank_before
        // for a frame while the main loop calls AdvanceOneMinute, which compares it with the new
        // stage.
        co_await nextFrame();
        _growthRank_before = GrowthRank;
        co_await countMinute(span, &GrowthFlg);
    }
}

void Growth::AdvanceOneMinute() {
    // A minute that ends while the creature is dead or asleep, or while an enemy is on the move,
    // is dropped and not made up later.
    if (_lotteryEnemy->isEnemyMove || store.get(key::isDead) != 0 || _GameManager->isSleep)
        return;
    GrowthPoint = saturatedSum(GrowthPoint, _Equipment->doublesGrowth() ? 2 : 1);
    store.save(key::GrowthPoint, GrowthPoint);

    if (const int enemyNumber = store.get(key::isEnemy); enemyNumber >= 1)
        holdEnemyInPlace(enemyNumber);
    else if (GrowthPoint >= stage::kEndOfLifeMinute)
        reincarnationKeep();
    else
        advanceStage();
    _Equipment->refreshOverlays();
    showStagePicture();
}

// Enemy 2 has index 1 and stage code 11; GrowthPlayer then saves isEnemy as 1 + 1, so the number
// survives the redraw.
void Growth::holdEnemyInPlace(int enemyNumber) {
    int stand = 0;
    if (enemyNumber <= kLastRedrawnEnemy) {
        stand = enemyNumber - 1;
        GrowthPlayer(stage::ofEnemy(stand));
    }
    start(_automaticSubdue->FacialManagement(EnemyPose::Attacking));
    CurrentGrowth.setPosition(_Mornaquid->enemyList.at(stand).position());
}

void Growth::advanceStage() {
    const int rank = getGrowth();
    if (stage::isEgg(rank)) {
        showEgg(rank);
        _GameManager->SetSleep(false);
    } else if (rank == stage::kBaby) {
        enterBabyStage();
    } else {
        // Has to come before showStageAndGauge: GrowthPlayer clears isYokokujyo from the adult
        // stage on, and leaveBabysitter still needs to read it.
        if (rank == stage::kAdult && _growthRank_before < stage::kAdult)
            comeOfAge();
        showStageAndGauge(rank);
        if (rank == stage::kFullGrown && _growthRank_before < rank && store.get(key::isMaximumMorQiSize) == 0)
            _GameManager->MaximumMorQiCalculation();
    }
}

void Growth::showEgg(int rank) {
    GrowthPlayer(rank);
    _hunger->setHungerPoint(rank, 0);
}

void Growth::showStageAndGauge(int rank) {
    GrowthPlayer(rank);
    _hunger->hungerSlider.setMaximum(static_cast<float>(hunger::HungerList.at(rank)));
}

void Growth::enterBabyStage() {
    showStageAndGauge(stage::kBaby);
    // The baby stage comes through here every minute, but hunger may be set to 0 only on hatching.
    // With doubled growth the count can step over kHatchingMinute, and then the change from an
    // egg's code tells.
    if (stage::isEgg(_growthRank_before) || GrowthPoint == stage::kHatchingMinute)
        growBaby();
}

void Growth::growBaby() {
    _hunger->setHungerPoint(stage::kBaby, 0);
}

void Growth::comeOfAge() {
    if (_hunger->isBabySitter)
        leaveBabysitter();
    else
        growAdult();
    _Equipment->growUpBabyCostume();
}

void Growth::growAdult() {
    // The hunger reached as a baby is converted, not reset to 0 as it is at hatching.
    _hunger->hungerPoint = hunger::adultHunger(_hunger->hungerPoint);
    _hunger->setHungerPoint(stage::kAdult, _hunger->hungerPoint);
}

void Growth::leaveBabysitter() {
    if (store.get(key::isYokokujyo) == 1)
        _Yadokashi->EndYadikatsu();
    else
        start(graduationBabySitter());
}

Routine Growth::graduationBabySitter() {
    growAdult();
    _GameManager->BabySitterText.setText("");
    _GameManager->BabySitterTextCover.setText("");
    GrowthRank = getGrowth();
    _hunger->isBabySitter = false;
    _hunger->BabySitterTime = 0;
    store.set(key::isBabySitter, 0);
    // The swim loop gives up while the saved time is above 0, so it is cleared before the release
    // is awaited.
    store.save(key::BabySitterTime, 0);
    co_await _Yadokashi->releaseBabySitterCoroutine();
    // Time may have passed during the release, so the stage is worked out afresh.
    GrowthPlayer(getGrowth());
}

// Comes round again with every counted minute after the end of life, so each step here must bear
// repeating.
void Growth::reincarnationKeep() {
    GrowthPlayer(stage::kFullGrown);
    // Needed although GrowthPlayer sizes the body too, since that skips SetSize while
    // AutomaticSubdue is moving.
    showFinalSize(store.get(key::isMaximumMorQiSize) == 1);
    kirakira.show();
    store.set(key::isReincarnation, 1);
    store.set(key::isEnemy, 0);
    for (const IntKey worn : kWornUntilTheEnd)
        store.set(worn, 0);
    store.save();
    _Equipment->refreshOverlays();
    hideEnemies();
    _GameManager->ReincarnationButton.show();
}

void Growth::setGrowthPoint(const InputField& inputField) {
    const std::optional<int> minutes = wholeNumber(inputField.text());
    if (!minutes)
        return;
    // Taken before GrowthPlayer changes the code, so that jumpToStage can tell whether the jump
    // leads out of an egg or into adulthood.
    _growthRank_before = GrowthRank;
    GrowthPoint = *minutes;
    store.save(key::GrowthPoint, GrowthPoint);

    if (const int enemyNumber = store.get(key::isEnemy); enemyNumber < 1)
        jumpToStage();
    else if (enemyNumber <= stage::kEnemyKinds)
        GrowthPlayer(stage::ofEnemy(enemyNumber - 1));
    _Equipment->refreshOverlays();
    showStagePicture();
    _tabController->adjustmentTab();
}

void Growth::jumpToStage() {
    const int rank = getGrowth();
    // The end of life is tested on the minutes, and first, because getGrowth has no stage of its
    // own for it.
    if (GrowthPoint >= stage::kEndOfLifeMinute)
        reincarnationKeep();
    else if (stage::isEgg(rank))
        showEgg(rank);
    else if (rank == stage::kBaby)
        enterBabyStage();
    else if (rank == stage::kAdult && _growthRank_before < stage::kAdult)
        leaveBabysitter();
    else
        showStageAndGauge(rank);
}

} // namespace morqi
