#pragma once
// Web views on Qt WebEngine. The engine is large, so the game does not link it: its QML module is loaded
// with the first page. Where it is not installed, every page fails.

#include "platform/WebView.h"

namespace morqi {

class QtWebViews final : public WebViews {
public:
    std::unique_ptr<WebView> addTo(QQuickItem& holder) override;
};

} // namespace morqi
