// Getting hungry, minute by minute.

#include "game/creature/hunger.h"

#include "game/core/DeathManagement.h"
#include "game/core/GameManager.h"
#include "game/core/Numbers.h"
#include "game/costume/Equipment.h"
#include "game/creature/Growth.h"
#include "game/visitor/Yadokashi.h"

namespace morqi {
namespace {

/// The creature is emaciated from this many tenths of its limit.
constexpr int kEmaciatedTenths = 8;

} // namespace

void hunger::StartMethod_hunger() {
    start(hungerCountCoroutine());
    fatPoint = store.get(key::fatPoint);
}

Routine hunger::hungerCountCoroutine() {
    for (;;)
        co_await countMinute(span, &HungerFlg);
}

void hunger::AdvanceOneMinute() {
    // Comes before the checks below, so the babysitter's time runs on while the creature sleeps.
    if (isBabySitter)
        countDownBabysitter();
    if (store.get(key::isDead) != 0 || _GameManager->isSleep)
        return;

    if (!isBabySitter && !stage::isEgg(_Growth->GrowthRank)) {
        hungerPoint = saturatedSum(hungerPoint, 1);
        store.save(key::hungerPoint, hungerPoint);
    }
    // The limits are looked up by `getGrowth`, since `GrowthRank` may hold an enemy code of 10 or
    // more, and `HungerList` ends at index 9.
    const int lifeStage = _Growth->getGrowth();
    // Reaching the limit is already death: a baby lives at 59 minutes and dies at 60.
    if (hungerPoint < HungerList.at(lifeStage))
        setHungerPoint(lifeStage, hungerPoint);
    else
        _deathManagement->playerDie(DeathCause::Hunger);
}

void hunger::countDownBabysitter() {
    BabySitterTime = saturatedSum(BabySitterTime, -1);
    _GameManager->showBabySitterTime();
    hungerPoint = 0;
    store.set(key::BabySitterTime, BabySitterTime);
    store.save(key::hungerPoint, hungerPoint);
    if (BabySitterTime > 0)
        return;
    if (store.get(key::isYokokujyo) == 1)
        _yadokashi->EndYadikatsu();
    else
        _yadokashi->releaseBabySitter();
}

// A baby at 15 of its 60 minutes shows 45 on the gauge. `checkGessori` and the save use the field
// `hungerPoint`, so a caller must update that first.
void hunger::setHungerPoint(int growthRank, int point) {
    // A full gauge is a fed creature.
    const auto limit = static_cast<float>(HungerList.at(growthRank));
    hungerSlider.setMaximum(limit);
    hungerSlider.setValue(limit - static_cast<float>(point));
    checkGessori();
    store.save(key::hungerPoint, hungerPoint);
}

void hunger::checkGessori() {
    // A baby counts as emaciated from 8 * 6 = 48 minutes, 12 before it dies of hunger.
    const bool emaciated = hungerPoint >= kEmaciatedTenths * HungerList_par.at(_Growth->getGrowth());
    store.save(key::isGessori, emaciated ? 1 : 0);
    _Equipment->refreshOverlays();
    _Equipment->refreshCostumes();
}

int hunger::adultHunger(int babyHunger) {
    // A baby at 15 of 60 has a share of 0.25, which makes 72.5 of an adult's 290 and is rounded
    // down to 72.
    const float share = static_cast<float>(babyHunger) / HungerList[stage::kBaby];
    return saturated(std::floor(share * HungerList[stage::kAdult]));
}

void hunger::eatProcess_Test() {
    hungerPoint = 0;
    setHungerPoint(_Growth->getGrowth(), 0);
}

} // namespace morqi
