/*
 * Keeps one of two countdowns going for each minute that passes. Without a shrimp at work it adds
 * a point of dirt; with key::AutoClean set it takes a minute off the time that EbiManager holds,
 * saves it, and at zero starts the shrimp's way home.
 */
#include "game/tank/WaterQuality.h"

#include "game/core/DeathManagement.h"
#include "game/core/Numbers.h"
#include "game/tank/EbiManager.h"

namespace morqi {

void WaterQuality::StartMethod_WaterQuality() {
    start(dirtCountCoroutine());
}

Routine WaterQuality::dirtCountCoroutine() {
    do
        co_await countMinute(span, &WaterQualityFlg);
    while (store.get(key::isDead) == 0);
}

void WaterQuality::AdvanceOneMinute() {
    if (store.get(key::AutoClean) == 0)
        addDirt();
    else
        countDownShrimp();
}

void WaterQuality::addDirt() {
    dirtPoint = saturatedSum(dirtPoint, 1);
    // Below 240 the dirt is held at 180: 180 + 1 = 181 is cut back to 180. At 240 or more it is
    // left alone.
    if (dirtPoint < kDeadlyDirt)
        dirtPoint = std::min(dirtPoint, kFoulDirt);
    store.save(key::dirtPoint, dirtPoint);
    if (dirtPoint >= kDeadlyDirt && store.get(key::isReincarnation) == 0)
        _deathManagement->playerDie(DeathCause::DirtyWater);
}

void WaterQuality::countDownShrimp() {
    int& minutesLeft = _EbiManager->AutoCleanTime;
    minutesLeft = saturatedSum(minutesLeft, -1);
    store.save(key::AutoCleanTime, minutesLeft);
    if (minutesLeft <= 0)
        start(_EbiManager->EbiGoHome());
}

void WaterQuality::cleanWater() {
    dirtPoint = 0;
    store.save(key::dirtPoint, 0);
}

void WaterQuality::testStopAllCoroutine() {
    stopAllRoutines();
}

} // namespace morqi
