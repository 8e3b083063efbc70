/*
 * Connects sleep, the guide, the profile, the end of life and the links out to GameManager,
 * DeathManagement and the panels. Each function covers one of these and ties buttons to operations
 * by the button's name.
 */
#include "app/wiring/Screens.h"

#include "game/core/DeathManagement.h"
#include "game/core/GameManager.h"
#include "game/ui/PanelButton.h"
#include "platform/Settings.h"

namespace morqi {

void wireSleep(const Wiring& wiring) {
    // The argument is the reverse of the name's ending: the _off button passes true, the _on
    // button false.
    wiring.onTap("sleepButton_off", &GameManager::onSleepButton, true);
    wiring.onTap("sleepButton_on", &GameManager::onSleepButton, false);
}

void wireGuide(const Wiring& wiring) {
    wiring.opens("howToButton", "HowUsePanel");
    wiring.closes("HowUsePanelBack", "HowUsePanel");
    // Runs at each closing of the guide, not just the first, so endFirstPlay must bear being
    // called again.
    wiring.onTap("HowUsePanelBack", &GameManager::endFirstPlay);
}

void wireProfile(const Wiring& wiring) {
    auto& game = wiring.get<GameManager>();
    wiring.onTap("profileButton", &GameManager::ShowGenePanel);
    wiring.onTap("profileButton", &PanelButton::ShowNamePanel);
    wiring.onTap("namePanel_edit", &GameManager::openNameField, true);
    wiring.onTap("namePanel_done", &GameManager::openNameField, false);
    // The name is taken here, when editing finishes; the done button's own handler just closes the
    // field.
    game.inputField_name.onEditingFinished([&game] {
        game.setName();
        game.openNameField(false);
    });
}

void wireEndOfLife(const Wiring& wiring) {
    wiring.onTap("ReincarnationButton", &GameManager::reincarnationData);

    // Starting over opens a question first; the reset itself hangs on resetDataButton.
    wiring.opens("startOverButton", "GameOverCheckPanel");
    wiring.closes("GameOverCheckPanelBack", "GameOverCheckPanel");
    wiring.onTap("resetDataButton", &GameManager::resetData);

    wiring.onTap("revivalButton", &GameManager::RevivalData);

    wiring.onTap("suicideTapTarget", &DeathManagement::Suicide_TapCount);
    wiring.closes("SuicidePanelBack", "SuicidePanel");
    wiring.onTap("suicideButton", &DeathManagement::Suicide);
}

void wireLinks(const Wiring& wiring) {
    // The address serves just to decide whether the button is enabled: with an empty one the
    // button keeps its handler but is disabled. This is decided once, at wiring, so a later change
    // of the settings does not reach the button.
    const auto link = [&](std::string_view button, void (GameManager::*open)(), const std::string& address) {
        wiring.onTap(button, open);
        Button(wiring.scene, button).setEnabled(!address.empty());
    };
    const Settings::Links& links = wiring.services.settings.links;
    link("OpenReview", &GameManager::OpenReview, links.review);
    link("onOtherButton", &GameManager::onOtherButton, links.otherApps);
    link("onTavikShopButton", &GameManager::onTavikShopButton, links.shop);
    link("onMorQiShopButton", &GameManager::onMorQiShopButton, links.goods);
    link("onXButton", &GameManager::onXButton, links.x);
    link("onWeiboButton", &GameManager::onWeiboButton, links.weibo);
    link("onFaceBookButton", &GameManager::onFaceBookButton, links.facebook);
    link("onXiaohongshuButton", &GameManager::onXiaohongshuButton, links.xiaohongshu);
}

} // namespace morqi
