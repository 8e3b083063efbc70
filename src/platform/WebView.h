#pragma once
// A web page inside the game's window.

#include <memory>
#include <string>

class QQuickItem;

namespace morqi {

/// It starts hidden and blank.
class WebView {
public:
    enum class Page { Blank, Loading, Loaded, Failed };
    /// From the edges of its holder, in canvas pixels.
    struct Margins {
        int left = 0, top = 0, right = 0, bottom = 0;
    };

    virtual ~WebView() = default;

    virtual void setMargins(Margins margins) = 0;
    virtual void setVisible(bool visible) = 0;
    /// The view then stays on that address's host. A page that fails shows nothing.
    virtual void load(const std::string& url) = 0;
    virtual Page page() const = 0;
    virtual std::string url() const = 0;

    // The mailbox, for what a page posts with `window.morqi.post(text)`. An empty text is dropped.
    /// How many messages have come.
    virtual int onJS_count() const = 0;
    /// The last of them.
    virtual std::string onJS_massage() const = 0;
};

class WebViews {
public:
    virtual ~WebViews() = default;

    /// Costs nothing until the view loads a page. The view must not outlive its holder.
    virtual std::unique_ptr<WebView> addTo(QQuickItem& holder) = 0;
};

} // namespace morqi
