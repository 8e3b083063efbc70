/*
 * Pictures what the game fetches from outside: the news page, ornaments and two developer scenes.
 * Offline or failed states come first where they are shown, then a local TestServer is connected
 * before the next start. That server is a local variable, so it lasts until its journey ends.
 */
#include "harness/Online.h"
#include "harness/Outside.h"
#include "harness/TestServer.h"
#include "tour/Tour.h"

namespace morqi {
namespace {

void news(Tour& tour) {
    tour.webViews.outcome = WebView::Page::Loading;
    tour.start(adult());
    tour.tap("newsButton");
    tour.shot("loading");
    // The page is already open, so the 500 ms inside shot are the time it has to show the failure.
    tour.webViews.outcome = WebView::Page::Failed;
    tour.shot("failed");

    const TestServer server;
    connect(tour, server);
    tour.webViews.real = true;
    tour.start(adult());
    tour.tap("newsButton");
    outside::waitForPaint(tour);
    tour.shot("page");
}

void ornaments(Tour& tour) {
    const Save collector = adult().with(key::availableOkimonoList, "1,1,1,1");
    tour.start(collector);
    tour.wait(21s);
    tour.shot("offline");

    const TestServer server;
    connect(tour, server);
    const auto shotOf = [&tour](const Save& save, bool withEasel, const std::string& name) {
        tour.start(save);
        tour.wait(6s);
        tour.object("easel").setShown(withEasel);
        // Photos arrive on their own time, so each is awaited before the picture is taken.
        for (const char* ornament : {"置物_0", "置物_1", "置物_2", "置物_3"})
            outside::waitForPhoto(tour, ornament);
        tour.shot(name);
    };
    shotOf(collector, false, "all");
    const Save crowded =
        collector.with(key::IsChinnanago, 1).with(key::AutoClean, 1).with(key::AutoCleanTime, 400);
    // The same save is used twice, and only the easel differs.
    shotOf(crowded, false, "with-shrimp-and-eels");
    shotOf(crowded, true, "with-the-easel");
}

void developerScenes(Tour& tour) {
    const TestServer server;
    connect(tour, server);
    tour.allowDebugging();
    tour.start(adult());
    tour.tapDebug("Scenes", "Texture blend");
    tour.tap("FilmingMorukisu");
    tour.wait(1s);
    outside::waitForPhoto(tour, "AlbumImage");
    tour.shot("blend");
    tour.tap("developerSceneBack");
    tour.tapDebug("Scenes", "Download");
    tour.frames(2);
    outside::waitForPhoto(tour, "_image");
    tour.shot("download");
}

const Journey newsPages{"news", news};
const Journey ornamentScenes{"ornaments", ornaments, Journey::Shows::Scenes};
const Journey workbenches{"developer-scenes", developerScenes, Journey::Shows::Scenes};

} // namespace
} // namespace morqi
