// The pictures of the README, which tools/pictures takes from here.

#include "harness/Meals.h"
#include "harness/PastLives.h"
#include "tour/Tour.h"

namespace morqi {
namespace {

// The hats are values for EquipmentID, while the seaweed roll is a food number for serve.
constexpr int kStrawHat = 0;
constexpr int kTopHat = 1;
constexpr int kSeaweedRoll = 2;

// The common base of these scenes; a later call on the result replaces a value, as hunger(60) does
// with 200 below.
Save thriving() {
    return adult()
        .growth(3100)
        .hunger(200)
        .points(4820)
        .with(key::isMaximumMorQiSize, 1)
        .with(key::MaximumMorQiSize, 3);
}

Save wearing(int costume) {
    return thriving().with(key::isEquipment, 1).with(key::EquipmentID, costume);
}

void showcase(Tour& tour) {
    // The liked food is 2, the same number as the roll served next.
    tour.start(wearing(kStrawHat).hunger(60).with(key::like_food, 2).with(key::unlike_food, 3));
    serve(tour, kSeaweedRoll);
    tour.wait(1.2s);
    // Covers 119 x 0.1 = 11.9 s in 20 rows of six.
    tour.strip("film", 120, 0.1s);

    tour.start(wearing(kTopHat));
    tour.tap("tab2");
    tour.shot("wardrobe");

    tour.start(thriving().at(key::EnemyNotice_at, 2s).with(key::ScheduledEnemyID, 0));
    tour.waitUntil([&] { return tour.shown("EnemyObjList0"); });
    tour.shot("enemy");

    tour.start(thriving());
    for (const char* control : {"hospitalityButton", "hospitalityChoice2", "SetButton"})
        tour.tap(control);
    tour.waitUntil([&] { return tour.shown("marshmallowHint"); });
    tour.shot("guests");

    startWithLives(tour, variedLives(8), thriving());
    tour.tap("recordsButton");
    tour.shot("records");

    // Set only for the last scene, so the ones above keep their own time.
    tour.clock.set("2027-01-22T23:00:00+09:00");
    // Both deaths are counted as adult ones, so the total agrees.
    tour.start(thriving().asleep().with(key::NumberOfDeaths, 2).with(key::NumberOfDeaths_adult, 2));
    for (const char* control : {"tab2", "nightCostume0", "costumeBuyButton"})
        tour.tap(control);
    tour.wait(4s);
    tour.shot("night");
}

const Journey showcaseJourney{"showcase", showcase, Journey::Shows::Scenes};

} // namespace
} // namespace morqi
