#pragma once
// The costume panel: tells it what is on offer and what is worn, and passes its taps to the wardrobe.

#include "game/core/GameComponent.h"

#include <optional>

namespace morqi {

class AquariumController;
class CheckOverlap;
class Equipment;
class GameManager;
class Growth;
class LocalNotificationManager;
class PanelButton;
class eventScript;

class CostumeShop : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// Life goes on under the open panel, so it is kept up to date.
    void lateUpdate() override;

    void openCard(Family family, int number);
    /// Buys the costume on the card.
    void buy();
    /// Takes off the costume that the panel shows as worn.
    void takeOff();

private:
    /// Which shelves are open: the night's, the baby's, or the adult's normal costumes and all that follow.
    Family shelves() const;
    std::optional<Family> wornFamily() const;
    /// The normal costumes that would combine with the worn one.
    std::vector<int> partners() const;
    std::string describeOffer() const;

    Peer<AquariumController> _AquariumController{scene};
    Peer<CheckOverlap> _checkOverlap{scene};
    Peer<Equipment> _Equipment{scene};
    Peer<GameManager> _GameManager{scene};
    Peer<Growth> _Growth{scene};
    Peer<LocalNotificationManager> _LocalNotificationManager{scene};
    Peer<PanelButton> _PanelButton{scene};
    Peer<eventScript> _eventScript{scene};

    SceneObject panel{scene, "panel2"};
    SceneObject card{scene, "EquipmentPanel"};
    SceneObject takeOffQuestion{scene, "takeOffPanel"};
    Text offer{scene, "costumeOffer"}; ///< JSON, as CostumeOffer.qml describes it

    Family onCard = Family::Normal;
    Family cardCameFrom = Family::Normal; ///< the shelves that were open then
};

} // namespace morqi
