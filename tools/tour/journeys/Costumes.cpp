/*
 * Opens the costume shelves for an adult, a baby and sleepers, and on chosen dates, picturing
 * tiles, cards and purchases. The helpers buy, card and pages do the repeated tapping; the
 * journeys prepare the save and the clock first, because start comes before any shelf is opened.
 */
#include "tour/Tour.h"

namespace morqi {
namespace {

// Begins at the tab, so no shelf may be open yet. The three frames let the purchase take hold
// before the caller's next tap.
void buy(Tour& tour, const std::string& tile) {
    tour.tap("tab2");
    tour.tap(tile);
    tour.tap("costumeBuyButton");
    tour.frames(3);
}

// Closes the card again, so the caller is back on the shelf and can go on tapping there.
void card(Tour& tour, const std::string& tile, const std::string& name) {
    tour.tap(tile);
    tour.shot(name + "-card");
    tour.tap("EquipmentPanelBack");
}

void pages(Tour& tour, const std::string& pager, const std::string& name) {
    tour.shot(name + "-1");
    // Must begin on the first page. With three pages it writes name-1 to name-3 and stops when the
    // pager no longer shows its Next button.
    for (int page = 2; tour.shown(pager + "Next"); ++page) {
        tour.tap(pager + "Next");
        tour.shot(name + "-" + std::to_string(page));
    }
}

void adultsShelves(Tour& tour) {
    tour.start(adult().points(2000));
    tour.object("giftCover1").hide();
    tour.tap("tab2");
    card(tour, "normalCostume4", "lantern");
    pages(tour, "costume", "everyday");
    // There is no step back between shelves, so each shelf's button has to be within reach from
    // the shelf before it.
    for (const auto& [shelf, tile, name] : {std::tuple{"seasonShelf", "marchCostume0", "season"},
                                            {"GenteiSoubiMenuBtn", "februaryCostume0", "limited"},
                                            {"giftsShelf", "giftCostume1", "gifts"},
                                            {"catsShelf", "nekoCostume1", "cats"}}) {
        tour.tap(shelf);
        tour.shot(name);
        card(tour, tile, name);
    }
}

void combining(Tour& tour) {
    tour.start(adult().growth(2000).points(2000));
    buy(tour, "normalCostume1");
    tour.tap("tab2");
    tour.shot("partners");
    tour.tap("normalCostume3");
    tour.shot("partner-card");
    tour.tap("costumeBuyButton");
    tour.wait(1s);
    tour.shot("combined");
    tour.tap("tab2");
    tour.shot("combined-worn");
    // Depends on what the two purchases above have left of the 2000 points, so it has to come
    // after them.
    card(tour, "normalCostume4", "too-dear");
    tour.tap("takeOffButton");
    tour.shot("take-off");
}

void babyAndNight(Tour& tour) {
    tour.start(baby().points(1000));
    buy(tour, "babyCostume1");
    tour.tap("tab2");
    pages(tour, "babyCostume", "baby");
    tour.tap("babyCostumeBack");
    card(tour, "babyCostume7", "sushi");

    for (const auto& [sleeper, name] : {std::pair{baby(), "baby-night"}, {adult(), "night"}}) {
        tour.start(sleeper.asleep().points(5000));
        buy(tour, "nightCostume0");
        tour.tap("tab2");
        tour.shot(name);
        card(tour, "nightCostume1", name);
    }
}

void seasons(Tour& tour) {
    for (const auto& [date, tile, name] : {std::tuple{"2025-09-10", "mounthlyBtn", "month"},
                                           {"2025-04-10", "mounthlyBtn", "april"},
                                           {"2025-03-03", "DollsFestivalBtn", "dolls-festival"}}) {
        // The clock is set before the start, so that the game opens on that day.
        tour.clock.set(std::string(date) + "T10:00:00+09:00");
        tour.start(adult().growth(2000).points(5000));
        tour.tap("tab2");
        tour.tap("seasonShelf");
        tour.shot(name);
        tour.tap(tile);
        tour.shot(std::string(name) + "-card");
        tour.tap("costumeBuyButton");
        tour.wait(1s);
        tour.shot(std::string(name) + "-bought");
    }

    tour.clock.set("2025-09-10T21:00:00+09:00");
    // The costume is put on through the save, so nothing is bought here.
    tour.start(adult().points(5000).with(key::isEquipment, 1).with(key::EquipmentID, 11));
    tour.tap("tab2");
    tour.tap("seasonShelf");
    card(tour, "mounthlyBtn", "month-worn");
    // The panel is closed first, as the sleep button belongs to the main screen.
    tour.tap("panel2Back");
    tour.tap("sleepButton_off");
    tour.wait(1s);
    tour.shot("month-put-away-for-the-night");
}

const Journey shelvesJourney{"costumes", adultsShelves};
const Journey combiningJourney{"costumes-combined", combining};
const Journey smallShelvesJourney{"costumes-baby-night", babyAndNight};
const Journey seasonsJourney{"costumes-seasons", seasons};

} // namespace
} // namespace morqi
