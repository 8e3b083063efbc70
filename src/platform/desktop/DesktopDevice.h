#pragma once
// A Linux desktop as the game's device.

#include "platform/Device.h"

#include <QObject>

#include <string_view>

class QWindow;

namespace morqi {

/// Needs the application object to exist.
class DesktopDevice final : public Device, private QObject {
public:
    /// `launchLink` is the command line's address, if any. It counts only if it is a deep link.
    DesktopDevice(std::string appVersion, std::string launchLink);

    /// Whether the text is an address of the game's own scheme, morqi://.
    static bool isDeepLink(std::string_view text);

    /// Raises `pauseChanged` and `focusChanged` for this window from now on. The game counts as running
    /// and focused until the window says otherwise.
    void watch(QWindow& window);

    Language language() const override;
    std::string appVersion() const override { return version; }
    /// A window has no notch, so this is the whole canvas.
    SafeArea safeArea() const override { return {}; }

    void setClipboard(const std::string& text) override;
    void openInBrowser(const std::string& url) override;
    std::string launchLink() const override { return link; }

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    std::string version;
    std::string link;
    bool paused = false;
    bool focused = true;
};

} // namespace morqi
