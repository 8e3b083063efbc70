// The creature's faces: after a meal, at a tap, and when it refuses.

#include "game/creature/Mornaquid.h"

#include "game/core/GameManager.h"
#include "game/costume/Equipment.h"
#include "game/creature/Growth.h"
#include "game/visitor/morukisu.h"

namespace morqi {
namespace {

// Sixty ticks of 0.05 s make 3 s, and `hold` waits out the other 0.5 s of `kHoldTime` between the
// halves. The ticks must not add up to more than `kHoldTime`, or that wait turns negative.
constexpr Seconds kHoldTick = 0.05s;
constexpr int kTicksInHalfAHold = 30;
constexpr Seconds kHoldTime = 3.5s;

// Chances in 100 that a liked food leaves crumbs. A baby is the messier eater.
constexpr int kBabyCrumbChance = 30;
constexpr int kAdultCrumbChance = 20;
constexpr int kCrumbSteps = 20;
constexpr float kCrumbStep = 3;
constexpr Seconds kCrumbTick = 0.025s;

/// The head turns from ahead to the viewer in so many steps.
constexpr int kTurnSteps = 30;
constexpr float kTurnStep = 2;
constexpr Seconds kLookTime = 2s;
constexpr int kTurnsUntilFedUp = 3;

/// Round, back, round and back.
constexpr int kShakeSwings = 4;
constexpr Seconds kShakeTick = 0.01s;

/// Holds a face for `kHoldTime`, in two halves. It is set on every tick, since others drive the models too.
Routine hold(std::function<void(bool firstHalf)> setFace) {
    for (int tick = 0; tick < 2 * kTicksInHalfAHold; ++tick) {
        co_await realTime(kHoldTick);
        setFace(tick < kTicksInHalfAHold);
        if (tick == kTicksInHalfAHold - 1)
            co_await realTime(kHoldTime - 2 * kTicksInHalfAHold * kHoldTick);
    }
}

// Leaves the face shown when it ends, so the caller has to hide it. The lambda keeps its own copy
// of the parameter, since the routine may outlive the reference passed in.
Routine holdShown(const Parameter& face) {
    return hold([face](bool) { face.setShown(true); });
}

} // namespace

void Mornaquid::Face::setShown(bool shown) const {
    adult.setShown(shown);
    baby.setShown(shown);
}

void Mornaquid::Face::add(float step) const {
    adult.add(step);
    baby.add(step);
}

void Mornaquid::bindFaces() {
    const auto face = [this](std::string_view id) {
        return Face{_Equipment->MorQiModel.parameter(id), _Equipment->BabyMorQiModel.parameter(id)};
    };
    eyebrowsParameter = face("siwa");
    noseParameter = face("hanaana");
    iyaParameter = face("iyanakao");
    turnThisWayParameter = face("kottiminna");
    bikkuriParameter = face("bikkuri");
}

// Enemy codes, from 10 up, count as adult here, and eggs as baby.
bool Mornaquid::usesAdultModel() const {
    return _Growth->GrowthRank > stage::kBaby;
}

// Picks the model once, at the call. A hold that has begun stays on that model even if the
// creature's stage changes meanwhile.
Parameter Mornaquid::onShownModel(const Face& face) const {
    return usesAdultModel() ? face.adult : face.baby;
}

// Turning disgust on sets just the flag and the overlays; the caller shows a face. Turning it off
// also hides `iyaParameter` on both models.
void Mornaquid::setDisgusted(bool disgusted) {
    _Equipment->isDisgustingFace = disgusted;
    _Equipment->refreshOverlays();
    if (!disgusted)
        iyaParameter.setShown(false);
}

// After a meal

Routine Mornaquid::likeMove(bool _isLike) {
    _Equipment->isEatAction = true;
    _Equipment->refreshOverlays();
    co_await holdShown(onShownModel(_isLike ? noseParameter : eyebrowsParameter));
    noseParameter.setShown(false);
    eyebrowsParameter.setShown(false);
    _Equipment->isEatAction = false;
    _Equipment->refreshOverlays();
}

Routine Mornaquid::leftoverFood() {
    const bool adult = usesAdultModel();
    if (secureRandom.GetSecureRandomNumber(0, 100) >= (adult ? kAdultCrumbChance : kBabyCrumbChance))
        co_return;
    // Adds to what is there already: `eatProcess` has reset both scores through `wipeFace` before
    // the reaction to the taste gets here.
    float& crumbs = adult ? _Equipment->leftoverFoodScore : _Equipment->leftoverFoodScore_baby;
    for (int step = 0; step < kCrumbSteps; ++step) {
        co_await realTime(kCrumbTick);
        crumbs += kCrumbStep;
    }
    _Equipment->refreshOverlays();
}

Routine Mornaquid::kusuriMove() {
    _Equipment->isEatAction = true;
    setDisgusted(true);
    // It winces, and then only waits for the taste to pass.
    const std::function wince = [brows = onShownModel(eyebrowsParameter)](bool firstHalf) {
        brows.setShown(firstHalf);
    };
    co_await hold(wince);
    setDisgusted(false);
    _Equipment->isEatAction = false;
}

Routine Mornaquid::bikkuriMove() {
    const std::function gape = [this](bool) { bikkuriParameter.setShown(true); };
    co_await hold(gape);
    bikkuriParameter.setShown(false);
}

// Sets no face: `eatStrangeFood` has set its flag and refreshed the overlays beforehand. The wait
// keeps the meal under way for as long as a held face would.
Routine Mornaquid::giragiraMove() {
    co_await realTime(kHoldTime);
}

// For the player

void Mornaquid::turnThisWay() {
    if (_morukisu->isMasyumaroGame)
        _morukisu->Stop_MarshmallowGame();
    else
        start(turnThisWayCoroutine());
}

Routine Mornaquid::turnThisWayCoroutine() {
    // `NoNoMotionCoroutine` shares this flag, so the two do not move the head at the same time. A
    // tap that is turned away here is not counted.
    if (isTurnThisWay || _GameManager->isSleep)
        co_return;
    isTurnThisWay = true;
    ++TurnThisWayCount;
    co_await turnHead(kTurnStep);
    co_await realTime(kLookTime);
    co_await turnHead(-kTurnStep);
    // Tested once after each counted tap, so the third one sets it off. The head is ahead again
    // before the face starts, and taps stay blocked until it is over.
    if (TurnThisWayCount == kTurnsUntilFedUp) {
        TurnThisWayCount = 0;
        setDisgusted(true);
        co_await holdShown(onShownModel(iyaParameter));
        setDisgusted(false);
    }
    isTurnThisWay = false;
}

Routine Mornaquid::turnHead(float stepPerFrame) {
    for (int step = 0; step < kTurnSteps; ++step) {
        turnThisWayParameter.add(stepPerFrame);
        co_await nextFrame();
    }
}

void Mornaquid::NoNoMotion() {
    start(NoNoMotionCoroutine());
}

Routine Mornaquid::NoNoMotionCoroutine() {
    if (isTurnThisWay)
        co_return;
    isTurnThisWay = true;
    // Ticks 0 to 29 turn the head round, 30 to 59 back, and so on to 119. The number of swings
    // must stay even, or the head would end up 60 away from where it began.
    for (int tick = 0; tick < kShakeSwings * kTurnSteps; ++tick) {
        const bool turningRound = tick / kTurnSteps % 2 == 0;
        // Unlike a tap, the refusal moves the adult model alone.
        iyaParameter.adult.setShown(true);
        turnThisWayParameter.adult.add(turningRound ? kTurnStep : -kTurnStep);
        co_await realTime(kShakeTick);
    }
    iyaParameter.adult.setShown(false);
    _Equipment->refreshOverlays();
    isTurnThisWay = false;
}

} // namespace morqi
