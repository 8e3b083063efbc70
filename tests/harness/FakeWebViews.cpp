/*
 * Stands in for the web view by noting what the scene asks of it. Each `View` writes to the
 * `FakeWebViews` that made it, which must outlive it, and reads the outcome and the messages back
 * from there.
 */
#include "harness/FakeWebViews.h"

#include "platform/desktop/QtWebViews.h"

namespace morqi {

class FakeWebViews::View final : public WebView {
public:
    explicit View(FakeWebViews& script) : script(script) {}

    void setMargins(Margins) override {}
    void setVisible(bool visible) override { script.visible = visible; }
    void load(const std::string& url) override { script.loaded.push_back(address = url); }
    Page page() const override { return address.empty() ? Page::Blank : script.outcome; }
    std::string url() const override { return address; }
    int onJS_count() const override { return static_cast<int>(script.messages.size()); }
    std::string onJS_massage() const override {
        return script.messages.empty() ? "" : script.messages.back();
    }

private:
    FakeWebViews& script;
    std::string address;
};

std::unique_ptr<WebView> FakeWebViews::addTo(QQuickItem& holder) {
    visible = false;
    messages.clear();
    return real ? QtWebViews().addTo(holder) : std::make_unique<View>(*this);
}

// An empty message is dropped: it would raise the count while reading like none at all.
void FakeWebViews::post(const std::string& message) {
    if (!message.empty())
        messages.push_back(message);
}

} // namespace morqi
