// The swim loop, and the places where the creature is parked while it is not free.

#include "game/creature/Mornaquid.h"

#include "game/core/GameManager.h"
#include "game/creature/Disease.h"
#include "game/creature/Growth.h"
#include "game/creature/hunger.h"
#include "game/enemy/AutomaticSubdue.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/event/eventScript.h"
#include "game/ui/TabController.h"
#include "game/visitor/ToyController.h"

#include <cmath>

namespace morqi {
namespace {

/// A leg takes its time whatever its length.
struct Pace {
    Seconds leg;
    Seconds toFood;
};

// Healthy legs take 7 seconds and the way to food 4. A fever makes both 2, and a chill stretches
// the leg to 20 but leaves the way to food at 4.
constexpr Pace paceWith(int isHeat) {
    if (isHeat == heat::kFever)
        return {2s, 2s};
    return {isHeat == heat::kChill ? 20s : 7s, 4s};
}

/// An egg's bobs and an April hop both rise to this local height.
constexpr float kBobHeight = 20;
// Even, so that the back-and-forth ends where it began: 8 moves of 1 second, 8 seconds in all.
constexpr int kEggBobs = 8;
constexpr Seconds kEggBobTime = 1s;
constexpr Seconds kHopTime = 0.5s;

/// Each leg of a sleeper ends one step lower, in units, until it starts again from the top.
constexpr float kSleepStep = 0.2f;
// The depth runs from 1 to 9 and then to 0, so legs end 0.2 to 1.8 units down before the top comes
// round again.
constexpr int kSleepSteps = 10;

/// In units.
constexpr float kReachOfABite = 0.2f;

constexpr Seconds kSwimToBabysitter = 3.2s;
constexpr Seconds kSwimToCentre = 2s;

} // namespace

void Mornaquid::StartMethod_Mornaquid() {
    bindFaces();
    const bool held = ckeckStopMoruQi();
    stopMove(held);
    if (!held)
        return;
    // The babysitter wins over an enemy here; a dead creature is parked at the battle spot as
    // well.
    if (store.get(key::BabySitterTime) > 0)
        SetYadokashiPosition();
    else
        SetEnemyPosition();
}

bool Mornaquid::ckeckStopMoruQi() const {
    return store.get(key::BabySitterTime) > 0 || store.get(key::isEnemy) > 0 || store.get(key::isDead) == 1;
}

void Mornaquid::stopMove(bool _isStop) {
    // A hold kills the tweens at once, but a step under way still waits out its time with isMoving
    // set.
    if (_isStop || isCanMove)
        KillTweener();
    isCanMove = !_isStop;
    if (isCanMove)
        start(Move());
}

void Mornaquid::KillTweener() {
    tweener.kill();
    tweener2.kill();
}

// The loop

Routine Mornaquid::Move() {
    co_await realTime(0.1s);
    // A loop that finds another in the middle of a step leaves the creature to that one.
    while (!ckeckStopMoruQi() && !isMoving && isCanMove) {
        // No wait lies between lowering this flag and the next test, so a second loop started by
        // stopMove finds it raised and ends; two loops never steer together.
        isMoving = true;
        co_await swimStep();
        isMoving = false;
    }
}

// The order is the priority: an egg only bobs, the way home comes before sleep, and a sleeper with
// a cold does not go to eat.
Routine Mornaquid::swimStep() {
    const int isHeat = store.get(key::isHeat);
    const Pace pace = paceWith(isHeat);
    if (stage::isEgg(_Growth->GrowthRank))
        return bobAsEgg();
    if (isComingHomePosition)
        return comeHome(pace.leg);
    if (isHeat > heat::kHealthy && _GameManager->isSleep)
        return sleepOnSand(pace.leg);
    if (!_hunger->isLunch)
        return swimLeg(pace.leg);
    return isWaitingFood ? waitForFood() : swimToFood(pace.toFood);
}

Routine Mornaquid::bobAsEgg() {
    tweener = player.localMoveTo({0, kBobHeight}, kEggBobTime).loops(kEggBobs, Loop::Yoyo);
    co_await scaledTime(kEggBobs * kEggBobTime);
}

Routine Mornaquid::comeHome(Seconds legTime) {
    _tabController->adjustmentTab();
    isLeft = true;
    faceLeft(true);
    tweener = player.moveTo(MovePosition_left0.position(), legTime);
    co_await scaledTime(legTime);
    isComingHomePosition = false;
    isLeft = !isLeft;
}

Routine Mornaquid::sleepOnSand(Seconds legTime) {
    if (isHeatSleeping) {
        co_await scaledTime(legTime);
        co_return;
    }
    co_await Moving(_hunger->ricePoint.position(), legTime, Gait::Straight);
    isHeatSleeping = _GameManager->isSleep; // it may have been woken on its way down
    isLeft = !isLeft;
}

Routine Mornaquid::swimLeg(Seconds legTime) {
    Vec2 end = (isLeft ? MovePosition_left0 : MovePosition_right0).position();
    if (_GameManager->isSleep) {
        sleepDepth = (sleepDepth + 1) % kSleepSteps;
        end.y -= kSleepStep * static_cast<float>(sleepDepth);
        co_await Moving(end, legTime, Gait::Straight);
    } else {
        // A hopping leg moves only x and returns to the height it started from, so after a meal it
        // would stay at the food's height. One straight leg brings the creature back to the line
        // of the swim.
        co_await Moving(end, legTime, isAfterEat ? Gait::Straight : Gait::MayHop);
        isAfterEat = false;
    }
    isLeft = !isLeft;
    _automaticSubdue->isWithdrawalEnemy = false;
}

Routine Mornaquid::swimToFood(Seconds tripTime) {
    if (_hunger->currentHunger == foodId::kCrab && _ToyController->isActiveKani >= 1)
        sendCrabsToFood();
    co_await Moving(_hunger->ricePoint.position(), tripTime, Gait::Straight);
    // fadeInMorQi may have run during this trip. LotteryEnemy's flag is then left as it is, and if
    // raised it makes waitForFood order the trip again after the way home.
    if (!isComingHomePosition)
        _lotteryEnemy->isWaitingFood = false;
    isWaitingFood = true;
}

void Mornaquid::sendCrabsToFood() {
    _ToyController->ToyOffButton.hide();
    for (int crab = 0; crab < _ToyController->isActiveKani; ++crab)
        _ToyController->KaniObjList.at(crab).goCenter();
    isSetKani = true;
}

Routine Mornaquid::waitForFood() {
    const Vec2 toFood = _hunger->ricePoint.position() - player.position();
    // A gap of 0.15 across and 0.1 up is 0.18 and close enough to eat; 0.2 and 0.1 is 0.22 and is
    // not. This branch does not wait, because the next step swims.
    if (_lotteryEnemy->isWaitingFood || std::hypot(toFood.x, toFood.y) > kReachOfABite) {
        // An enemy has carried it off or cut its way short, so it has to swim back first.
        isWaitingFood = false;
        _automaticSubdue->isWithdrawalEnemy = false;
        _tabController->adjustmentTab();
    } else if (_hunger->rice2.isShown()) {
        co_await _hunger->eatProcess();
        isWaitingFood = false;
        isAfterEat = true;
        _tabController->adjustmentTab();
    } else {
        co_await scaledTime(0.3s);
    }
}

Routine Mornaquid::Moving(Vec2 _destination, Seconds _speed, Gait gait) {
    if (!_GameManager->isReincarnation) {
        store.set(key::reverse, isLeft ? 0 : 1); // the main loop's next save is soon enough
        faceLeft(isLeft);
        if (gait == Gait::MayHop && _eventScript->CheckAprilEquipment_Adult()) {
            // Two half-second moves for each second: a leg of 7 seconds gets 14, which fill it
            // exactly and end at the starting height.
            const int upsAndDowns = 2 * static_cast<int>(_speed.count());
            tweener2 = player.localMoveYTo(kBobHeight, kHopTime).loops(upsAndDowns, Loop::Yoyo);
            tweener = player.moveXTo(_destination.x, _speed);
        } else {
            tweener = player.moveTo(_destination, _speed);
        }
    }
    // Waits by the clock and not on the tween, so the step keeps its length when the tween is
    // killed or, during isReincarnation, never started.
    co_await scaledTime(_speed);
}

void Mornaquid::faceLeft(bool left) const {
    player.setScaleX(left ? 1 : -1);
}

// Parking and placing

void Mornaquid::park(const SceneObject& spot) {
    isLeft = false;
    faceLeft(false);
    player.setPosition((stage::isEgg(_Growth->GrowthRank) ? playerPosition : spot).position());
}

void Mornaquid::SetEnemyPosition() {
    park(battlePlayerPosition);
    tweener.kill();
}

void Mornaquid::SetYadokashiPosition() {
    park(_hunger->BabySitterPosition_after);
}

// Ends only the present leg; if the swim loop is still running, its next step starts another tween
// over this one.
void Mornaquid::goBabySitter() {
    tweener.kill();
    faceLeft(player.position().x > 0);
    player.moveTo(_hunger->BabySitterPosition_after.position(), kSwimToBabysitter).ease(Ease::Linear);
}

void Mornaquid::returnBabySitter() {
    player.show();
    isLeft = false;
    stopMove(false);
}

void Mornaquid::goCenter() {
    tweener.kill();
    faceLeft(player.position().x >= 0);
    player.localMoveTo(playerPosition.position(), kSwimToCentre);
}

Routine Mornaquid::fadeInMorQi() {
    tweener.kill();
    isLeft = false;
    player.setPosition(MovePosition_right3.position());
    // Has to be set before stopMove starts the loop, or the first step could be an ordinary leg
    // instead of comeHome.
    isComingHomePosition = true;
    _lotteryEnemy->checkGrowth();
    co_await nextFrame();
    stopMove(false);
}

void Mornaquid::Void_fadeInMorQi() {
    start(fadeInMorQi());
}

} // namespace morqi
