#include "tour/Tour.h"

#include "engine/view/Stage.h"

#include <QQuickItem>
#include <QRectF>

#include <array>
#include <vector>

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
    // The picture of ten is taken as a photographer would take it, at a real moment of the game: the first
    // one at which all ten are fully shown and whole in the tank, and none is more than a third hidden,
    // neither by a side button nor by another ghost, so that ten read as ten. Ghosts fade at the edges and
    // the upper rows pass behind the buttons, so such a moment comes only every few minutes of a night; if
    // none comes in a long night's wait, the ghosts heap up and the journey fails.
    constexpr Seconds kLongestWaitForTen = 600s;
    constexpr std::array kSideButtons{"sleepButton_on", "ToyOffButton", "hospitalityButton",
                                      "ChinnanagoButtonObj_ON"};
    const auto area = [](const QRectF& rect) { return rect.width() * rect.height(); };
    const auto tenReadAsTen = [&] {
        const auto pictures = tour.object("GhostParent").item().findChildren<QQuickItem*>("obakeImage");
        if (pictures.size() != 10)
            return false;
        std::vector<QRectF> ghosts;
        for (QQuickItem* picture : pictures)
            ghosts.push_back(tour.onCanvas(SceneObject(tour.scene(), *picture)));
        for (std::size_t one = 0; one < ghosts.size(); ++one) {
            const QRectF& ghost = ghosts[one];
            const auto hides = [&](const QRectF& other) {
                return area(ghost.intersected(other)) > area(ghost) / 3;
            };
            if (pictures[one]->opacity() < 0.999 || ghost.left() < 0 ||
                ghost.right() > view::Stage::kCanvas.width())
                return false;
            for (const char* button : kSideButtons)
                if (tour.shown(button) && hides(tour.onCanvas(button)))
                    return false;
            for (std::size_t other = 0; other < ghosts.size(); ++other)
                if (other != one && hides(ghosts[other]))
                    return false;
        }
        return true;
    };
    tour.waitUntil(tenReadAsTen, kLongestWaitForTen);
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
