#pragma once
// Opens the numbered panels over the tank, one at a time.

#include "game/core/GameComponent.h"

#include <optional>

namespace morqi {

class TabController;

/// The scene calls each "panel" + its number, and its back button the same + "Back".
enum class Panel {
    Water = 0,
    Food = 1,
    Costumes = 2,
    Settings = 3,
    Records = 4,
    Profile = 5,
    Toys = 6,
    Hospitality = 7,
    Babysitter = 8,
    Ticket = 16,
    TicketError = 17,
    Eels = 23,
    EelsUnavailable = 24,
};
constexpr Panel kPanels[] = {Panel::Water,          Panel::Food,    Panel::Costumes,    Panel::Settings,
                             Panel::Records,        Panel::Profile, Panel::Toys,        Panel::Hospitality,
                             Panel::Babysitter,     Panel::Ticket,  Panel::TicketError, Panel::Eels,
                             Panel::EelsUnavailable};

class PanelButton : public GameComponent {
public:
    PanelButton(Scene& scene, const Services& services);

    void ShowPanel(Panel _panelID);
    /// The profile, unless the creature is dead.
    void ShowNamePanel();

    /// Closes the open panel, and the card that lies on it.
    void CloseCurrentPanel();
    void CloseEatPanel() { CloseCurrentPanel(); }
    void CloseEquipmentPanel() { CloseCurrentPanel(); }
    /// Hides one panel and changes nothing else.
    void ClosePanel(Panel _num);

    /// Each holds its own back button, which comes and goes with it.
    std::map<Panel, SceneObject> panelList;

private:
    Peer<TabController> _tabController{scene};

    std::optional<Panel> currentPanelID;
    SceneObject eatPanel{scene, "eatPanel"};             ///< the card of a food
    SceneObject EquipmentPanel{scene, "EquipmentPanel"}; ///< the card of a costume
};

} // namespace morqi
