#include "game/ui/PanelButton.h"

#include "game/ui/TabController.h"

namespace morqi {

PanelButton::PanelButton(Scene& scene, const Services& services) : GameComponent(scene, services) {
    constexpr int kPanelIds = 32;
    for (int id = 0; id < kPanelIds; ++id)
        if (const std::string name = "panel" + std::to_string(id); scene.has(name))
            panelList.try_emplace(static_cast<Panel>(id), scene, name);
}

void PanelButton::ShowPanel(Panel _panelID) {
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
