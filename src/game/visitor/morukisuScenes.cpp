// What the friend does with each set.

#include "game/visitor/morukisu.h"

#include "game/core/Numbers.h"
#include "game/core/Ramp.h"
#include "game/creature/hunger.h"
#include "game/ui/PanelButton.h"

namespace morqi {
namespace {

constexpr Seconds kRampTick = 0.01s;

Routine ramp(Parameter parameter, float step, int count) {
    return ramp(std::move(parameter), step, count, scaledTime(kRampTick));
}

constexpr float kForwards = 0.125f;
constexpr float kBackwards = -kForwards;

Routine walk(Parameter progress, float step) {
    // A whole walk is 480 steps of 0.125, 60 in all, and takes about 4.8 seconds of scaled time.
    // Backwards undoes exactly the same distance.
    return ramp(std::move(progress), step, 480);
}

// The marshmallow game counts in ticks.
constexpr Seconds kRoastTick = 0.25s;
// The longest roast is 48 ticks of 0.25 seconds, or 12 seconds. Burning starts at tick 9, so ticks
// 9 to 28 add 20 x 1.5 = 30, and a full roast adds 60.
constexpr int kRoastTicks = 48;
constexpr int kFirstGoldenTick = 9;
constexpr int kFirstBurntTick = 29;
constexpr float kBurnPerTick = 1.5f;
constexpr float kGolden = 0;
constexpr float kBurnt = 30;

} // namespace

Routine morukisu::afterSetHospitalityItem() {
    switch (placedItem()) {
    case Item::Drink:
        co_await DepartureBansyaku();
        break;
    case Item::Beer:
        // The beer can be tidied while it is still being poured; the other sets keep the convert
        // button, which is disabled during their scenes.
        SwitchingButtons(BUTTON_STATE::TIDY);
        co_await testMove();
        break;
    case Item::Marshmallow:
        co_await DepartureMarshmallow();
        break;
    case Item::Sushi:
        co_await MakingSushiMotion();
        break;
    }
}

// The evening drink

Routine morukisu::DepartureBansyaku() {
    co_await nextFrame();
    co_await walk(part("bansyaku_morqis_motion"), kForwards);
    part("bansyaku_beer_stop_start").setShown(true);
    co_await scaledTime(9s);
    for (const Seconds round : {7.0s, 7.5s}) {
        // Each of the two rounds raises the level by 25 x 1.2 = 30.
        co_await ramp(part("bansyaku_levele_1_2_3"), 1.2f, 25);
        co_await scaledTime(round);
    }
    co_await returnHome_Bansyaku();
}

Routine morukisu::returnHome_Bansyaku() {
    co_await scaledTime(0.5s);
    part("bansyaku_beer_stop_start").setShown(false);
    part("bansyaku_morqis_L_R").setShown(true);
    co_await scaledTime(1s);
    co_await walk(part("bansyaku_morqis_motion"), kBackwards);
    co_await scaledTime(1s);
    co_await collect(ReturnPos, loadSet());
}

// The beer

Routine morukisu::testMove() {
    // The one glass too many is the creature's.
    for (int poured = 0; poured <= kGlasses; ++poured) {
        co_await scaledTime(2.5s);
        // From zero the count reaches 11 after 11 x 2.5 = 27.5 seconds, and that last showBeer
        // starts the serving.
        store.save(key::BeerMorukisuCount, saturatedSum(store.get(key::BeerMorukisuCount), 1));
        // The whole display would blank the set for a frame at every glass.
        start(showBeer());
    }
}

// Runs under its own handle, outside the performance, so stopping a scene does not stop it;
// takeBeerBack does.
Routine morukisu::BeerMove() {
    SwitchingButtons(BUTTON_STATE::TIDY);
    co_await scaledTime(2s);
    _PanelButton->CloseEatPanel();
    BeerStartObj.moveTo(_hunger->ricePoint.position(), 4s);
    // Matches the length of the move, so the glasses are swapped only on arrival.
    co_await scaledTime(4s);
    BeerStartObj.hide();
    BeerFinishObj.show();
    _hunger->rice1.setPosition(_hunger->ricePointBefore.position());
}

void morukisu::takeBeerBack() {
    // The routine goes first, or it could still swap the glasses after they have been put back.
    // The tween must end too, or it would pull the glass away from its restored place.
    serving.stop();
    BeerStartObj.killTweens();
    BeerStartObj.setLocalPosition(beerStartPosition);
    BeerStartObj.show();
    BeerFinishObj.hide();
}

Routine morukisu::returnHome_Beer() {
    co_await scaledTime(1.5s);
    part("beer_kara").setShown(true);
    co_await walk(part("beer_morqis_motion"), kForwards);
    co_await scaledTime(1s);
    co_await collect(ReturnPos, loadGlasses());
    // Clears the placed flag and the count, which collect leaves alone. It also stops the current
    // performance, so it comes last.
    tidyHospitalityItem();
}

// The marshmallow

Routine morukisu::DepartureMarshmallow() {
    co_await nextFrame();
    co_await walk(part("marshmallow_morqis_motion"), kForwards);
    co_await scaledTime(0.5s);
    co_await ramp(part("marshmallow_fier"), 3, 45);
    co_await scaledTime(0.5s);
    co_await ramp(part("marshmallow"), 0.5f, 120);
    co_await scaledTime(0.5s);
    co_await Start_MarshmallowGame();
    co_await FinishMarshmallowBake();
}

/// After the tap a marshmallow goes on to the end that it was heading for: raw, golden or burnt.
Routine morukisu::Start_MarshmallowGame() {
    const Parameter burn = part("marshmallow_koge");
    int masyumaro_koge_value = 0; // ticks roasted before the tap
    isMasyumaroGame = true;
    marshmallowHint.show();

    for (int tick = 0; tick < kRoastTicks; ++tick) {
        co_await scaledTime(kRoastTick);
        // Only ticks before the tap are counted, and the count then fixes the ending. A tap after
        // 5 ticks leaves the loop at the next one; after 15, burning goes on up to kGolden; after
        // 30, it goes on to kBurnt.
        if (isMasyumaroGame) {
            if (++masyumaro_koge_value >= kFirstGoldenTick)
                burn.add(kBurnPerTick);
        } else if (masyumaro_koge_value >= kFirstBurntTick) {
            // Burning keeps the same pace after the tap, and the cap stops it from passing kBurnt.
            // This branch runs until the last tick.
            burn.set(std::min(burn.value() + kBurnPerTick, kBurnt));
        } else if (masyumaro_koge_value >= kFirstGoldenTick && burn.value() < kGolden) {
            burn.add(kBurnPerTick);
        } else {
            // Reached when the marshmallow was tapped while raw, or has arrived at golden.
            break;
        }
    }
    // Needed when nobody taps: the flag and the hint would otherwise outlive the roast.
    Stop_MarshmallowGame();
}

void morukisu::Stop_MarshmallowGame() {
    isMasyumaroGame = false;
    marshmallowHint.hide();
}

Routine morukisu::FinishMarshmallowBake() {
    co_await scaledTime(2s);
    part("marshmallow_morqis_L_R").setShown(true);
}

Routine morukisu::returnHome_Marshmallow() {
    co_await scaledTime(0.5s);
    co_await walk(part("marshmallow_morqis_motion"), kBackwards);
    // Takes back the 45 x 3 = 135 that lit the fire in DepartureMarshmallow.
    co_await ramp(part("marshmallow_fier"), -3, 45);
    co_await scaledTime(1s);
    co_await collect(ReturnPos, loadSet());
}

// The sushi

Routine morukisu::MakingSushiMotion() {
    // The chef takes his time over the first piece.
    co_await serveSushi("egg", 1.2f, 50);
    co_await serveSushi("maguro", 2.4f, 25);
    co_await serveSushi("salmon", 2.4f, 25);
    co_await scaledTime(1s);
}

// The product of step and count has to be 60, as in 1.2 x 50 and 2.4 x 25, because the hand and
// the reach are brought back by a fixed 60 at the end.
Routine morukisu::serveSushi(std::string topping, float step, int count) {
    const Parameter hand = part("te_jyouge");
    const Parameter reach = part("te_teisyutu");
    const Parameter served = part(topping + "_teisyutu");

    part(topping + "_off_on").setShown(true);
    co_await ramp(hand, step, count);
    co_await scaledTime(2s);
    for (int i = 0; i < count; ++i) {
        served.add(step);
        // A ramp of one step also supplies the tick's wait, so the topping and the reaching hand
        // advance together.
        co_await ramp(reach, step, 1);
    }
    co_await ramp(reach, -1.2f, 50);
    co_await ramp(hand, -0.6f, 100);
}

Routine morukisu::returnHome_Osushi() {
    co_await scaledTime(4s);
    co_await collect(SushiPos, loadSet());
}

} // namespace morqi
