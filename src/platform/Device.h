#pragma once
// The machine that the game runs on: its language, clipboard, browser and screen.

#include "platform/Language.h"
#include "platform/Signal.h"

#include <string>

namespace morqi {

/// The part of the screen that nothing covers, in pixels from the lower left corner.
struct SafeArea {
    float x = 0, y = 0, width = 1080, height = 1920;
    float screenWidth = 1080, screenHeight = 1920;
};

class Device {
public:
    virtual ~Device() = default;

    virtual Language language() const = 0;
    virtual std::string appVersion() const = 0;
    virtual SafeArea safeArea() const = 0;

    virtual void setClipboard(const std::string& text) = 0;
    virtual void openInBrowser(const std::string& url) = 0;
    /// The deep link that the game was started with, or the empty text.
    virtual std::string launchLink() const = 0;

    Signal<const std::string&> deepLinkActivated;
    Signal<bool> pauseChanged; ///< true when the window is minimised or the game suspended
    Signal<bool> focusChanged; ///< true when the window gains the focus
};

} // namespace morqi
