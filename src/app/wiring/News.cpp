/*
 * Binds the buttons and debug entries of the news page, the ornaments and the developer scenes to
 * their components. Nothing runs here but the lookups and registrations; the bound operations run
 * later, on a tap or a debug press.
 */
#include "app/wiring/Screens.h"

#include "game/online/DeveloperScenes.h"
#include "game/online/GetNews.h"
#include "game/online/Okimono.h"
#include "game/online/WebViewSample.h"

namespace morqi {

void wireNews(const Wiring& wiring) {
    // The button is bound twice because two separate components each do a part: GetNews and the
    // web view.
    wiring.onTap("newsButton", &GetNews::OpenNews);
    wiring.onTap("newsButton", &WebViewSample::OpenWebView);
    wiring.onTap("NewsPanelBack", &WebViewSample::CloseWebView);
    wiring.closes("NewsPanelBack", "NewsPanel");

    const DebugSection debug = wiring.debugSection("News");
    debug.add("Open without page", &GetNews::OpenNews);
    debug.add("Add a row", &GetNews::addRow, "1 April", "The subject has been seen to blink.");
    debug.add("Clear the rows", &GetNews::resetTable);
}

void wireOrnaments(const Wiring& wiring) {
    Okimono& ornaments = wiring.get<Okimono>();
    const DebugSection debug = wiring.debugSection("News");
    // The call only yields a Routine, which start must run and resume, so a plain member pointer
    // would not do.
    debug.add("Refresh ornaments",
              [&ornaments] { ornaments.start(ornaments.setInitialOkimonoCroutine(true)); });
    debug.add("Remove ornaments", &Okimono::deleteAllOkimonoPrefab);
    // The section is captured by value, as the local one is gone by the time of the press, and
    // number() is read at that moment.
    debug.add("Remove ornament N", [&ornaments, debug] { ornaments.deleteOkimonoPrefab(debug.number()); });
    debug.add("Built-in ornament", &Okimono::showOkimonoObj, 0);
}

void wireDeveloperScenes(const Wiring& wiring) {
    const DebugSection debug = wiring.debugSection("Scenes");
    debug.add("Texture blend", [&bench = wiring.get<TextureBlendTest>()] { bench.open(); });
    debug.add("Download", [&bench = wiring.get<ImageTest>()] { bench.open(); });
    debug.add("Local file", [&bench = wiring.get<SaveFile_Local>()] { bench.open(); });
}

} // namespace morqi
