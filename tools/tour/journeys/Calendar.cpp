#include "tour/Tour.h"

#include <QQuickItem>

#include <algorithm>

namespace morqi {
namespace {

void pictureGame(Tour& tour) {
    tour.clock.set("2025-03-10T10:00:00+09:00");
    tour.start(adult().points(2000));
    for (const char* control : {"tab2", "seasonShelf", "marchCostume0", "costumeBuyButton"})
        tour.tap(control);
    for (const char* stage : {"begun", "10-minutes", "20-minutes", "finished"}) {
        tour.shot(stage);
        tour.leaveFor(10min + 5s);
    }
}

void eventYear(Tour& tour) {
    tour.clock.set("2025-10-10T17:00:00+09:00");
    tour.start(baby().with(key::isBabyEquipment, 1).with(key::BabyEquipmentID, 11));
    tour.shot("even-month");

    tour.clock.set("2025-07-07T12:00:00+09:00");
    tour.start(adult().hunger(100));
    tour.shot("odd-month");
    for (const char* control : {"tab1", "foodChoice0", "eatButton"})
        tour.tap(control);
    tour.strip("noodle-day", 6, 0.8s);
}

void moonPhases(Tour& tour) {
    for (const auto& [date, phase] : {std::pair{"2027-01-11", "waxing-crescent"},
                                      {"2027-01-18", "waxing-gibbous"},
                                      {"2027-01-22", "full"},
                                      {"2027-01-26", "waning-gibbous"},
                                      {"2027-02-02", "waning-crescent"},
                                      {"2027-02-06", "new"}}) {
        tour.clock.set(std::string(date) + "T21:00:00+09:00");
        tour.start(egg());
        tour.shot(phase);
    }
}

void deepTank(Tour& tour) {
    const Save inTheDeep = adult().with(key::ThemeID, 2);
    tour.start(inTheDeep);
    tour.shot("dark");
    tour.start(inTheDeep.with(key::isEquipment, 1).with(key::EquipmentID, 4).with(key::isJaraFlg, 1));
    tour.wait(2s);
    tour.shot("lit-and-jingling");
}

void ghosts(Tour& tour) {
    tour.clock.set("2026-06-10T23:00:00+09:00");
    tour.start(adult()
                   .asleep()
                   .with(key::NumberOfDeaths, 12)
                   .with(key::NumberOfDeaths_adult, 6)
                   .with(key::NumberOfDeaths_baby, 6));
    // A ghost that starts by the edge it heads for slips out unseen and fades in on its way back, and one
    // that starts two tenths from it fades out before it gets there: the picture waits until all ten show.
    const auto allShow = [&tour] {
        const auto pictures = tour.object("GhostParent").item().findChildren<QQuickItem*>("obakeImage");
        return pictures.size() == 10 && std::ranges::all_of(pictures, [](const QQuickItem* picture) {
                   return picture->opacity() > 0.999;
               });
    };
    tour.waitUntil(allShow, 20s);
    tour.shot("ten");
    tour.strip("drifting", 6, 2s);
}

const Journey pictureJourney{"picture-game", pictureGame, Journey::Shows::Scenes};
const Journey eventsJourney{"events", eventYear, Journey::Shows::Scenes};
const Journey moonJourney{"moon", moonPhases, Journey::Shows::Scenes};
const Journey deepJourney{"deep", deepTank, Journey::Shows::Scenes};
const Journey ghostJourney{"ghosts", ghosts, Journey::Shows::Scenes};

} // namespace
} // namespace morqi
