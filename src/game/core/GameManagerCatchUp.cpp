// The catch-up: gives the time since the last pass the effects that its minutes would have had. While the
// game runs that is a second or two, which earns points and nothing else.

#include "game/core/GameManager.h"

#include "game/core/DeathManagement.h"
#include "game/core/DebugScript.h"
#include "game/core/Numbers.h"
#include "game/costume/Equipment.h"
#include "game/creature/Disease.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/tank/AquariumController.h"
#include "game/tank/EbiManager.h"
#include "game/tank/WaterQuality.h"
#include "game/visitor/Yadokashi.h"

namespace morqi {
namespace {

// Carries the stretch since the last pass through the creature's rules. checkSleep is the way in:
// a sleeping creature gets only checkAutoClean and checkWater, while an awake one gets LeaveAsIs,
// one run at a time through the catchUp handle. There CheckDeath first puts its verdict into
// TimeAfterSurvival, and the steps for hunger, water, growth, points and enemies read that one
// verdict in a fixed order while they move the live counters of the peers. finishCatchUp then
// writes the counters to the store.
constexpr int kSecondsPerMinute = 60;
constexpr int kLongestSleepMinutes = 780;
constexpr int kCuringSleepMinutes = 180;

// The limit differs by stage, so callers pass the stage that holds at that moment. A stage outside
// the list makes at() throw instead of reading past the end.
int hungerLimit(int stageOfLife) {
    return hunger::HungerList.at(static_cast<std::size_t>(stageOfLife));
}

} // namespace

Routine GameManager::checkSleep(Seconds leave) {
    if (store.get(key::isSleep) != 0) {
        // The length of the sleep is measured from AutoCleanLast_at and not from leave, because
        // leave covers just the last pass while a sleep spans many.
        const int slept = roundedMinutes(timeSince(key::AutoCleanLast_at));
        if (slept >= kCuringSleepMinutes) {
            store.save(key::isHeat, heat::kHealthy);
            _Equipment->refreshOverlays();
        }
        // Without extra minutes from a costume, 780 minutes of sleep still pass and 781 kill. The
        // isAlive test keeps a creature that is already dead from dying of this again.
        if (slept <= kLongestSleepMinutes + _Equipment->extraSleepMinutes())
            start(checkAutoClean(leave));
        else if (isAlive())
            _deathManagement->playerDie(DeathCause::Overslept);
        start(checkWater());
    } else if (!isLeaveAsIs() && !isReincarnationAnimation) {
        // The handle is what isLeaveAsIs asks, so a pass that comes while a catch-up still runs,
        // for example during an enemy's scene, starts no second one over the same counters.
        catchUp = start(LeaveAsIs(leave));
    }
    co_await nextFrame();
}

// Asleep, or waiting for the rebirth: only the water changes

Routine GameManager::checkAutoClean(Seconds leave) {
    const int minutes = roundedMinutes(leave);
    // A reference, so the new value lands in the water's own counter, which checkWater then tests
    // and saves.
    int& dirt = _WaterQuality->dirtPoint;
    if (store.get(key::AutoClean) != 1) {
        // During an abduction the water stays at 0. Otherwise each minute adds one point, and the
        // floor at 0 catches a negative leave from a clock that was set back.
        dirt = store.get(key::isYokokujyo) == 1 ? 0 : std::max(saturatedSum(dirt, minutes), 0);
        start(checkWater());
    } else if (minutes >= 0 && roundedSeconds(leave) >= 1) {
        // The live counter is refreshed from the saved one first, since countDownShrimp subtracts
        // from the live one.
        const int shrimpMinutes = _EbiManager->AutoCleanTime = store.get(key::AutoCleanTime);
        if (minutes < shrimpMinutes) {
            countDownShrimp(minutes);
            showShrimpTime();
            setEbi(true);
        } else {
            const bool isResting = store.get(key::isSleep) == 1 || store.get(key::isReincarnation) == 1;
            // The shrimp covers its own minutes and only the rest dirties the water: with 30
            // minutes left, an absence of 100 and 20 points of dirt, a resting creature ends at 20
            // + 70 = 90.
            dirt = std::max(saturatedSum(dirt, isResting ? minutes - shrimpMinutes : 0), 0);
            start(_EbiManager->EbiGoHome());
            start(checkWater());
        }
    }
    co_await nextFrame();
}

Routine GameManager::checkWater() {
    if (_WaterQuality->dirtPoint >= WaterQuality::kDeadlyDirt) {
        _deathManagement->playerDie(DeathCause::DirtyWater);
        // Set after the death call, so the value saved below is exactly the limit, however far the
        // absence overshot it.
        _WaterQuality->dirtPoint = WaterQuality::kDeadlyDirt;
    }
    store.save(key::dirtPoint, _WaterQuality->dirtPoint);
    co_await nextFrame();
}

// Awake

Routine GameManager::LeaveAsIs(Seconds leave) {
    // The pass has stamped the absence as credited, so nothing reaches the disk until it is. For the same
    // reason a step that fails stops no other. An ordinary pass has too little at stake to keep the
    // player's own actions waiting.
    Store::Hold hold = leave > kLongestOrdinaryPass ? store.hold() : nullptr;

    // Less than a minute earns points and nothing else. Rounded up, it would give a baby in its last minute
    // an adult's hunger without the growth, and starve it.
    const int seconds = roundedSeconds(leave);
    // 59 seconds are brief and hand 0 minutes to CheckDeath; 60 seconds are the first to count as
    // a minute.
    const bool isBrief = seconds < kSecondsPerMinute;
    co_await CheckDeath(isBrief ? 0 : roundedMinutes(leave));
    // Must follow CheckDeath, which fills in the minutes. If it grants 200, then 12,000 seconds
    // earn points, however long the absence was. The product is formed as a double so that it
    // cannot overflow before it is cut to the range of int.
    TimeAfterSurvival_sec =
        isBrief ? seconds : saturated(1.0 * TimeAfterSurvival.minutes * kSecondsPerMinute);
    if (isBrief)
        ringJingle();
    // Hunger, water and growth keep this order because each reads vitals() before a later step
    // changes it: the water step counts down the babysitter that the hunger step needs, and the
    // growth step moves the growth that both start from.
    co_await guarded({}, ProcessingHunger());
    co_await guarded({}, ProcessingWater());
    co_await guarded({}, ProcessingGrowth());
    co_await guarded({}, ProcessingMP());
    // Comes last of the steps because it may release the hold, after which the results so far can
    // reach the disk.
    co_await guarded({}, meetEnemyOrRest(hold));
    finishCatchUp();
}

Vitals GameManager::vitals() const {
    // The live counters as they stand at the call, so two calls within one catch-up can differ.
    // GrowthRank is the stage before the absence until ProcessingGrowth updates it.
    return {.growthRank = _Growth->GrowthRank,
            .growth = _Growth->GrowthPoint,
            .hunger = _hunger->hungerPoint,
            .dirt = _WaterQuality->dirtPoint,
            .shrimp = _EbiManager->AutoCleanTime,
            .babysitter = _hunger->BabySitterTime,
            .abducted = store.get(key::isYokokujyo) == 1};
}

int GameManager::pace() const {
    return _Equipment->doublesGrowth() && !isSleep ? 2 : 1;
}

Routine GameManager::CheckDeath(int leaveMinutes) {
    // At a pace of 2, an absence of 90 minutes is judged as 180.
    TimeAfterSurvival = survive(vitals(), saturated(1.0 * leaveMinutes * pace()));
    guard({}, [&] {
        if (TimeAfterSurvival.fate == Fate::Starves)
            _deathManagement->playerDie(DeathCause::Hunger);
        else if (TimeAfterSurvival.fate == Fate::Poisoned)
            _deathManagement->playerDie(DeathCause::DirtyWater);
        else if (TimeAfterSurvival.change == StageChange::GrowsUp)
            _Equipment->growUpBabyCostume();
    });
    co_await nextFrame();
}

Routine GameManager::ProcessingHunger() {
    if (TimeAfterSurvival.fate == Fate::Starves) {
        // The absence ended in starvation, so the gauge goes straight to the limit and hungerAfter
        // is not asked.
        _hunger->hungerPoint = hungerLimit(_Growth->getGrowth());
        _hunger->setHungerPoint(_Growth->getGrowth(), _hunger->hungerPoint);
        co_return;
    }
    // Taken before the babysitter is sent away, so that hungerAfter still sees the stay she had at
    // the start.
    const Vitals before = vitals();
    if (before.babysitter > 0 && before.babysitter <= TimeAfterSurvival.minutes && !before.abducted)
        sendBabySitterAway();
    const HungerGauge gauge = hungerAfter(before, TimeAfterSurvival);
    _hunger->hungerPoint = gauge.points;
    _hunger->setHungerPoint(gauge.stage, gauge.points);
    co_await nextFrame();
}

Routine GameManager::ProcessingWater() {
    const int minutes = TimeAfterSurvival.minutes;
    if (minutes == 0)
        co_return;
    _WaterQuality->dirtPoint = dirtAfter(vitals(), TimeAfterSurvival);
    store.save(key::dirtPoint, _WaterQuality->dirtPoint);

    // Compares the stay as CheckDeath recorded it, not the live counter. With 50 minutes left and
    // 20 gone, 30 remain; with 20 left and 20 gone, the shrimp goes home.
    if (TimeAfterSurvival.AutoCleanTime > minutes)
        countDownShrimp(minutes);
    else if (TimeAfterSurvival.AutoCleanTime > 0)
        start(_EbiManager->EbiGoHome());
    if (TimeAfterSurvival.BabySitterTime > 0)
        countDownBabySitter(minutes);
    co_await nextFrame();
}

// A death has ended both stays already, and they must not go below nothing.
void GameManager::countDownShrimp(int minutes) {
    _EbiManager->AutoCleanTime = std::max(_EbiManager->AutoCleanTime - minutes, 0);
    store.save(key::AutoCleanTime, _EbiManager->AutoCleanTime);
}

void GameManager::countDownBabySitter(int minutes) {
    // Judged by the recorded stay, since ProcessingHunger may have sent her away already and
    // changed the live counter.
    const bool isOver = TimeAfterSurvival.BabySitterTime <= minutes;
    if (isOver)
        DebugScript::DebugLog("Processing Water デバッグ:ヤドカシさん時間終了");
    _hunger->BabySitterTime = isOver ? 0 : std::max(_hunger->BabySitterTime - minutes, 0);
    store.save(key::BabySitterTime, _hunger->BabySitterTime);

    const bool abducted = store.get(key::isYokokujyo) == 1;
    // An abduction ends with the stay or when the baby grows up, whichever comes first, and it has
    // its own ending instead of the ordinary farewell.
    if (abducted && (isOver || TimeAfterSurvival.change == StageChange::GrowsUp))
        _Yadokashi->EndYadikatsu();
    else if (isOver && isAlive())
        sendBabySitterAway();
}

Routine GameManager::ProcessingGrowth() {
    _Growth->GrowthPoint = saturatedSum(_Growth->GrowthPoint, TimeAfterSurvival.minutes);
    store.save(key::GrowthPoint, _Growth->GrowthPoint);
    // Asked after the points were added, while GrowthRank still holds the old stage. The
    // difference between the two shows that full size was reached in this very step, so the
    // assignment of GrowthRank has to stay below the test.
    const int rank = _Growth->getGrowth();
    if (_Growth->GrowthPoint >= stage::kEndOfLifeMinute)
        _Growth->reincarnationKeep();
    else if (rank == stage::kFullGrown && _Growth->GrowthRank < rank &&
             store.get(key::isMaximumMorQiSize) == 0)
        MaximumMorQiCalculation();
    _Growth->GrowthRank = _Growth->_growthRank_before = rank;
    if (store.get(key::isEnemy) == 0)
        _Growth->GrowthPlayer(rank);
    co_await nextFrame();
}

Routine GameManager::ProcessingMP() {
    const bool earns = isAlive() && _Growth->GrowthPoint < stage::kEndOfLifeMinute;
    // Stages beyond adult use the adult row. The stage is the one reached at the end, so the whole
    // stretch is paid at that rate.
    const auto row = static_cast<std::size_t>(std::min(_Growth->getGrowth(), stage::kAdult));
    const double rate = earns ? tables.growth.PointList.at(row) * pace() : 0;
    earnPoints(saturated(rate * TimeAfterSurvival_sec));
    co_await nextFrame();
}

Routine GameManager::meetEnemyOrRest(Store::Hold& hold) {
    // Read after ProcessingWater has counted the stay down, so time that ran out during the
    // absence no longer protects.
    const bool isGuarded =
        _EbiManager->AutoCleanTime > 0 && shrimp::keepsEnemiesAway(_EbiManager->EbiTextureID);
    if (_Growth->GrowthPoint >= stage::kEndOfLifeMinute) {
        if (!_Mornaquid->isCanMove || !_Mornaquid->isMoving)
            _Mornaquid->stopMove(false);
        _LocalNotificationManager->CancelAllNotifications();
    } else if (store.get(key::isEnemy) == 0 && isAlive() && !isGuarded) {
        co_await ProcessingEnemy(hold);
    }
}

Routine GameManager::ProcessingEnemy(Store::Hold& hold) {
    // The enemy's hour has not come yet, or is just now.
    if (timeSince(key::EnemyNotice_at) <= 0s) {
        ringJingle();
    } else if (store.get(key::isSleep) == 1) {
        _LocalNotificationManager->redrawEnemyAndReplan();
    } else {
        // Every step has saved its result by now, and the enemy's scene may be a long one.
        hold.reset();
        co_await _LotteryEnemy->AppearanceEnemyCoroutine(_LocalNotificationManager->ScheduledEnemyID);
    }
    co_await nextFrame();
}

void GameManager::finishCatchUp() {
    // ProcessingGrowth may have moved the stage since ProcessingHunger set the limit, so it is
    // looked up again.
    if (TimeAfterSurvival.fate == Fate::Starves)
        _hunger->hungerPoint = hungerLimit(_Growth->getGrowth());
    store.set(key::hungerPoint, _hunger->hungerPoint);
    store.set(key::dirtPoint, _WaterQuality->dirtPoint);
    store.set(key::GrowthRank, _Growth->GrowthRank);
    store.set(key::GrowthPoint, _Growth->GrowthPoint);
    store.save(key::MorqiPoint, MorqiPoint);
    refreshHungerAndFat();
}

void GameManager::refreshHungerAndFat() {
    const int stageOfLife = _Growth->getGrowth();
    _hunger->setHungerPoint(stageOfLife, _hunger->hungerPoint);
    // Being overfed ends once half the limit is reached: with a limit of 100, at 50 points.
    if (store.get(key::isFat) == 1 && _hunger->hungerPoint >= hungerLimit(stageOfLife) * 0.5) {
        _hunger->fatPoint = 0;
        store.clear({key::fatPoint, key::isFat});
    }
    _Equipment->refreshOverlays();
}

void GameManager::ringJingle() {
    // In an unlit tank the flag stays ready and a later call tries again. Going back to idle lets
    // it ring once for each time it is made ready.
    if (store.get(key::isJaraFlg) == jingle::kReady && _AquariumController->isLit()) {
        store.set(key::isJara, 1);
        store.save(key::isJaraFlg, jingle::kIdle);
    }
}

Routine GameManager::checkHunger() {
    // Works on the live counter alone, apart from any catch-up, and trims it to the limit before
    // the death is handled.
    if (const int limit = hungerLimit(_Growth->getGrowth()); _hunger->hungerPoint >= limit) {
        _hunger->hungerPoint = limit;
        _deathManagement->playerDie(DeathCause::Hunger);
    }
    co_await nextFrame();
}

} // namespace morqi
