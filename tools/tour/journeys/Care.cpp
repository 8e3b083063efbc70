/*
 * Plays through daily care: feeding, cleaning the water, growing up, being tapped and the visits
 * of shrimps. Each journey starts from a save prepared for its scene, drives the game by taps or
 * by calls on the tank, and times its pictures by waiting for an object or for a set span.
 */
#include "game/tank/EbiManager.h"
#include "harness/Meals.h"
#include "tour/Tour.h"

namespace morqi {
namespace {

void foodPages(Tour& tour) {
    tour.start(adult().hunger(150).points(200));
    tour.tap("tab1");
    tour.shot("menu");
    tour.tap("foodChoice1");
    tour.shot("card");
    tour.tap("eatPanelBack");
    tour.tap("foodNext");
    tour.shot("menu-2");
    tour.tap("foodChoice8");
    tour.shot("card-too-dear");
}

void waterPages(Tour& tour) {
    tour.start(adult().dirt(150));
    tour.shot("dirty");
    tour.tap("tab0");
    tour.shot("page");
    tour.object("EbiPanel").show();
    tour.shot("shrimp-waiting");
    tour.dice.next(100, {50});
    tour.tap("autoCleanWaterButton");
    tour.wait(11s);
    tour.tap("tab0");
    tour.shot("page-with-shrimp");
}

void growingUp(Tour& tour) {
    // Both runs start from an egg save with only its growth changed. The limit of 62 s is just
    // over a minute, which leaves room for the next minute to come round.
    for (const auto& [name, lastMinute] : {std::pair{"hatching", 29}, {"coming-of-age", 389}}) {
        tour.start(egg().growth(lastMinute));
        tour.waitUntil([&] { return tour.shown("growthBurst"); }, 62s);
        tour.strip(name, 6, 0.3s);
    }
    tour.start(adult());
    tour.strip("swimming", 6, 2.5s);
}

void meals(Tour& tour) {
    for (const auto& [name, save] : {std::pair{"baby", baby()}, {"adult", adult()}}) {
        tour.start(save.hunger(40).points(1000));
        serve(tour, 1);
        tour.strip(name, 6, 2.3s);
    }
    tour.dice.always(100, 0);
    for (int food = 0; food < std::ssize(key::EatFood); ++food) {
        // A new save for every food keeps one meal's hunger and points out of the next; only the
        // medicine gets isHeat set.
        tour.start(adult().hunger(200).points(1000).with(key::isHeat, food == foodId::kMedicine ? 1 : 0));
        serve(tour, food);
        tour.waitUntil([&] { return tour.shown("rice2"); });
        awaitBite(tour);
        tour.wait(1s);
        tour.shot("after-food-" + std::to_string(food));
    }
}

void tapping(Tour& tour) {
    tour.start(adult());
    for (int turn = 0; turn < 2; ++turn) {
        tour.tap("creatureTap");
        tour.wait(3.5s);
    }
    tour.tap("creatureTap");
    // The first frame follows the third tap at once, and the strip covers 5 x 0.9 = 4.5 s.
    tour.strip("third-turn", 6, 0.9s);
}

void shrimps(Tour& tour) {
    tour.start(adult());
    auto& tank = tour.component<EbiManager>();
    tank.rouletteEbi(shrimp::kLobster);
    tour.strip("lobster", 6, 1s);
    // The strip above has used 5 s, so the arrival is pictured from 12 s after the call.
    tour.wait(7s);
    tour.strip("arrival", 6, 1s);
    for (int kind = 0; kind < shrimp::kKinds; ++kind) {
        if (kind == shrimp::kLobster)
            continue;
        tank.rouletteEbi(kind);
        tour.wait(11s);
        tour.shot("kind-" + std::to_string(kind));
    }
    // Sends off whichever kind the loop called last.
    tank.EbiGoHomeVoid();
    tour.wait(5s);
    tour.strip("departure", 6, 1s);
}

const Journey menu{"food", foodPages};
const Journey water{"water", waterPages};
const Journey growth{"growth", growingUp, Journey::Shows::Scenes};
const Journey meal{"meal", meals, Journey::Shows::Scenes};
const Journey tap{"tap", tapping, Journey::Shows::Scenes};
const Journey cleaner{"shrimp", shrimps, Journey::Shows::Scenes};

} // namespace
} // namespace morqi
