#pragma once
// The web view as a test scripts it.

#include "platform/WebView.h"

#include <vector>

namespace morqi {

/// Holds the state of the scene's one view, in which a page is there as soon as it is asked for.
class FakeWebViews final : public WebViews {
public:
    std::unique_ptr<WebView> addTo(QQuickItem& holder) override;

    /// As the page would.
    void post(const std::string& message);

    /// Gives the scenes that load from now on the real web engine.
    bool real = false;
    WebView::Page outcome = WebView::Page::Loaded;
    std::vector<std::string> loaded;
    bool visible = false;

private:
    class View;

    std::vector<std::string> messages;
};

} // namespace morqi
