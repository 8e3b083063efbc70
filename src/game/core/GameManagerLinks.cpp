// The buttons that open outside pages.

#include "game/core/GameManager.h"

#include "game/core/DebugScript.h"
#include "game/core/OpenURLHandler.h"
#include "platform/Settings.h"

namespace morqi {

// Leaves a line in the debug log before the link is opened; the button handlers below open theirs
// without one.
void GameManager::OpenReview() {
    DebugScript::DebugLog("レビューをお願いするandroid");
    OpenURLHandler::Open(services.device, services.settings.links.review);
}

// The address is read from the settings at each press, so a changed link needs no change here.
void GameManager::onOtherButton() {
    OpenURLHandler::Open(services.device, services.settings.links.otherApps);
}

void GameManager::onTavikShopButton() {
    OpenURLHandler::Open(services.device, services.settings.links.shop);
}

// Takes links.goods, while links.shop belongs to onTavikShopButton; the two shop buttons must not
// trade links.
void GameManager::onMorQiShopButton() {
    OpenURLHandler::Open(services.device, services.settings.links.goods);
}

void GameManager::onXButton() {
    OpenURLHandler::Open(services.device, services.settings.links.x);
}

void GameManager::onWeiboButton() {
    OpenURLHandler::Open(services.device, services.settings.links.weibo);
}

void GameManager::onFaceBookButton() {
    OpenURLHandler::Open(services.device, services.settings.links.facebook);
}

void GameManager::onXiaohongshuButton() {
    OpenURLHandler::Open(services.device, services.settings.links.xiaohongshu);
}

} // namespace morqi
