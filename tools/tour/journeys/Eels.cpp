/*
 * Calls the eels and pictures them, once through their pages and once as strips of the film, their
 * rising and their sinking. Both journeys go from the offer through the film before any eels
 * appear.
 */
#include "tour/Tour.h"

namespace morqi {
namespace {

void pages(Tour& tour) {
    tour.start(adult());
    tour.tap("ChinnanagoButtonObj_ON");
    tour.shot("offer");
    tour.tap("callEelsButton");
    tour.wait(2.4s);
    tour.shot("film");
    tour.watchFilm();
    tour.wait(2s);
    tour.shot("on-duty");
    tour.tap("ChinnanagoButtonObj_OFF");
    tour.shot("duties");
    tour.tap("panel23Back");
    tour.tap("bulletinStrip");
    tour.shot("noticeboard");

    tour.start(adult().with(key::IsChinnanago, 1));
    // Shown directly instead of waiting for play to bring it out.
    tour.object("easel").show();
    tour.wait(2s);
    tour.shot("by-the-easel");

    // Switched off before the start, and last, so the scenes above still have notifications.
    tour.notifications.enabled = false;
    tour.start(adult());
    tour.tap("ChinnanagoButtonObj_ON");
    tour.shot("unavailable");
}

void watch(Tour& tour) {
    tour.start(adult());
    tour.tap("ChinnanagoButtonObj_ON");
    tour.tap("callEelsButton");
    tour.strip("film", 8, 0.75s);
    tour.waitUntil([&tour] { return tour.shown("ChinnanagoObj"); });
    tour.strip("rise", 6, 0.2s);
    tour.wait(1s);
    tour.minimiseFor(2h);
    tour.strip("sink", 6, 0.3s);
}

const Journey eelPages{"eels", pages};
const Journey eelWatch{"eel-watch", watch, Journey::Shows::Scenes};

} // namespace
} // namespace morqi
