/*
 * Shows a web page in the news panel and acts on the messages it sends. OpenWebView builds the
 * view if need be and starts a load; update then polls it once a frame for the load state and for
 * new messages. Closing only hides the view, so the same one serves the next opening.
 */
#include "game/online/WebViewSample.h"

#include "game/core/DebugScript.h"
#include "game/core/OpenURLHandler.h"
#include "game/core/Wording.h"
#include "platform/Settings.h"

namespace morqi {
namespace {

constexpr auto kNoticePage = "/morqi_app/notice/notice.html?";
constexpr ByLanguage<const char*> kPageLanguage{{"ja", "kan", "han", "en"}};
constexpr WebView::Margins kMargins{.top = 100};
constexpr std::string_view kLink = "url=";

} // namespace

void WebViewSample::onStart() {
    // The news page is built after the tank is first shown, or as soon as the view is needed.
    webViewHolder.whenBuilt([this](const SceneObject&) { view(); });
}

WebView& WebViewSample::view() {
    if (!webView)
        webView = services.webViews.addTo(webViewHolder.item());
    return *webView;
}

void WebViewSample::update() {
    // A closed panel counts as Blank, which takes both notes away and lets the next opening report
    // its progress from the start.
    showProgress(isOpen ? view().page() : WebView::Page::Blank);
    if (!webView)
        return;
    // Of several messages within one frame, only the last counts.
    if (const int count = webView->onJS_count(); std::exchange(onJS_count, count) != count)
        CallFromMessage(webView->onJS_massage());
}

void WebViewSample::showProgress(WebView::Page page) {
    // Called every frame, so only a change of state touches the notes or the log.
    if (std::exchange(progress, page) == page)
        return;
    loadingNote.setShown(page == WebView::Page::Loading);
    failureNote.setShown(page == WebView::Page::Failed);
    if (page == WebView::Page::Loaded)
        DebugScript::DebugLog(filled("CallOnLoaded[{0}]", {webView->url()}));
}

void WebViewSample::OpenWebView() {
    isOpen = true;
    WebView& page = view();
    page.setMargins(kMargins);
    page.setVisible(true);
    page.load(services.settings.serviceHost + kNoticePage + kPageLanguage[language()]);
}

void WebViewSample::CloseWebView() {
    isOpen = false;
    if (webView)
        webView->setVisible(false);
}

void WebViewSample::CallFromMessage(const std::string& message) {
    if (message.find(kLink) != std::string::npos) {
        OpenURLHandler::Open(services.device, message.substr(kLink.size()));
    } else if (message == "close") {
        CloseWebView();
        noticePanel.hide();
    }
}

} // namespace morqi
