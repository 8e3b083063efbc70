/*
 * Keeps one numbered panel open by hiding all of them before it shows the wanted one. Opening and
 * closing both set the TabController's isSetting first and then call adjustmentTab(), which reads
 * it.
 */
#include "game/ui/PanelButton.h"

#include "game/ui/TabController.h"

namespace morqi {

PanelButton::PanelButton(Scene& scene, const Services& services) : GameComponent(scene, services) {
    for (const Panel id : kPanels)
        panelList.try_emplace(id, scene, "panel" + std::to_string(static_cast<int>(id)));
}

void PanelButton::ShowPanel(Panel _panelID) {
    // Looked up first: at() throws for an id outside kPanels, and then nothing has been hidden
    // yet.
    const SceneObject& wanted = panelList.at(_panelID);
    for (const auto& [id, panel] : panelList)
        panel.hide();
    currentPanelID = _panelID;
    wanted.show();
    _tabController->isSetting = _panelID == Panel::Settings;
    _tabController->adjustmentTab();
}

void PanelButton::ShowNamePanel() {
    if (store.get(key::isDead) == 0)
        ShowPanel(Panel::Profile);
}

void PanelButton::CloseCurrentPanel() {
    if (currentPanelID)
        ClosePanel(*currentPanelID);
    eatPanel.hide();
    EquipmentPanel.hide();
    _tabController->isSetting = false;
    _tabController->adjustmentTab();
}

void PanelButton::ClosePanel(Panel _num) {
    panelList.at(_num).hide();
}

} // namespace morqi
