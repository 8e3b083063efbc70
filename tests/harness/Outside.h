#pragma once
// Playing with things that run on real time: the web engine and the decoding of photos.

#include "harness/Playthrough.h"

namespace morqi::outside {

/// Runs frames at about their real pace. Throws when a minute has not been enough.
void waitUntil(Playthrough& game, const std::function<bool()>& done);
void wait(Playthrough& game, int frames);
/// Until the news page has loaded or failed.
void waitForPage(Playthrough& game);
/// Until the news page is also on the screen, where it can be seen and clicked.
void waitForPaint(Playthrough& game);
/// Until the `Photo` of that name has its pixels.
void waitForPhoto(Playthrough& game, std::string_view name);

/// The value of a script in the news page, as text.
std::string runInPage(Playthrough& game, const std::string& script);

} // namespace morqi::outside
