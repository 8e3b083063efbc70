#pragma once
// The notice page in the news panel, and the messages that it sends to the game.

#include "game/core/GameComponent.h"
#include "platform/WebView.h"

namespace morqi {

class WebViewSample : public GameComponent {
public:
    using GameComponent::GameComponent;

    void onStart() override;
    void update() override;

    /// Loads the page anew, in the player's language.
    void OpenWebView();
    void CloseWebView();
    /// "url=" and an address opens that in the browser, and "close" closes the panel.
    void CallFromMessage(const std::string& message);

private:
    void showProgress(WebView::Page page);
    /// The web view, set on its holder the first time it is needed.
    WebView& view();

    SceneObject webViewHolder{scene, "webViewHolder"};
    SceneObject noticePanel{scene, "NewsPanel"};
    SceneObject loadingNote{scene, "newsLoading"};
    SceneObject failureNote{scene, "newsFailed"};

    std::unique_ptr<WebView> webView;
    bool isOpen = false;
    WebView::Page progress = WebView::Page::Blank;
    int onJS_count = 0; ///< the page's messages that are dealt with
};

} // namespace morqi
