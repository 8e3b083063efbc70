/*
 * Follows a life from the first start through sleep, naming and settings to death and rebirth.
 * Long spans are skipped with leaveFor, while short waits let the screen settle before a picture.
 * Most scenes start from a save of their own, so a death in one does not carry over to the next.
 */
#include "tour/Tour.h"

namespace morqi {
namespace {

void firstStart(Tour& tour) {
    tour.start(Save());
    tour.wait(3s);
    tour.shot("guide");
    for (const char* lesson : {"water", "enemy", "sleep"}) {
        tour.tap("howToNext");
        tour.shot(lesson);
    }
    tour.tap("HowUsePanelBack");
    tour.shot("egg");
}

void night(Tour& tour) {
    // The total of deaths is kept equal to the baby and adult counts, 2 = 1 + 1.
    tour.start(adult()
                   .points(2400)
                   .with(key::NumberOfDeaths, 2)
                   .with(key::NumberOfDeaths_baby, 1)
                   .with(key::NumberOfDeaths_adult, 1));
    tour.tap("sleepButton_off");
    tour.wait(6s);
    tour.shot("asleep");
    tour.tap("sleepButton_on");
    tour.wait(1s);
    tour.shot("awake");
}

void profile(Tour& tour) {
    tour.start(baby().with(key::isAlbino, 1));
    tour.tap("profileButton");
    tour.shot("card");
    tour.tap("namePanel_edit");
    tour.type("もるきちゃんとなかまたちのぼうけん");
    // Taken before the name is confirmed, so the text is still in the field.
    tour.shot("typing");
    tour.tap("namePanel_done");
    tour.shot("named");
}

void settings(Tour& tour) {
    // Both links are set before the start, so the settings panel opens with them in place.
    tour.settings.links.review = tour.settings.links.shop = "https://example.org";
    tour.start(adult());
    tour.tap("settingsButton");
    tour.shot("panel");
    for (int taps = 0; taps < 20; ++taps)
        tour.tap("suicideTapTarget");
    tour.shot("reset");

    // The page covers the tags and badges of the tabs as it covers the tabs.
    tour.start(baby().with(key::AutoClean, 1).with(key::AutoCleanTime, 480));
    tour.tap("settingsButton");
    tour.shot("over-the-shrimp-and-the-pacifier");
}

void deaths(Tour& tour) {
    tour.start(adult().asleep().with(key::AutoClean, 1).with(key::AutoCleanTime, 1440));
    tour.leaveFor(14h);
    tour.shot("overslept");
    tour.start(adult());
    tour.tap("settingsButton");
    // Moves the clock back while the game runs, unlike leaveFor, which moves time on.
    tour.clock.shift(-1h);
    tour.wait(1500ms);
    tour.shot("clock");

    tour.start(adult());
    tour.leaveFor(5h);
    tour.shot("water");
    tour.tap("reviveButton");
    // The film has to be watched to its end before the revival can be pictured and tapped.
    tour.watchFilm();
    tour.shot("revival");
    tour.tap("revivalButton");
    tour.wait(1s);
    tour.shot("revived");

    tour.start(baby());
    tour.leaveFor(2h);
    tour.shot("hunger");
    tour.tap("startOverButton");
    tour.shot("check");
    tour.tap("resetDataButton");
    tour.wait(1s);
    tour.shot("born");
}

void rebirth(Tour& tour) {
    // Growth starts at 4310, so a quarter of an hour away is enough to make the rebirth button
    // available.
    tour.start(adult().growth(4310).with(key::EatFood[1], 6));
    tour.leaveFor(15min);
    tour.wait(4s);
    tour.shot("ready");
    tour.tap("ReincarnationButton");
    // Twelve frames 490 ms apart cover about 5.4 s.
    tour.strip("show", 12, 490ms);
}

const Journey firstStartJourney{"first-start", firstStart};
const Journey sleepJourney{"sleep", night};
const Journey profileJourney{"profile", profile};
const Journey settingsJourney{"settings", settings};
const Journey deathsJourney{"deaths", deaths};
const Journey rebirthJourney{"rebirth", rebirth};

} // namespace
} // namespace morqi
