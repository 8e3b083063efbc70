#pragma once
// Shrimp ("ebi") tickets. The service keeps them in the locker, and each brings the gold cleaner shrimp.

#include "game/core/GameComponent.h"
#include "game/online/Api.h"

namespace morqi {

class EbiManager;
class PanelButton;
class TabController;

class EbiTicket : public GameComponent {
public:
    using GameComponent::GameComponent;

    void update() override;

    /// Asks how many tickets there are, and uncovers the use button if there is one.
    void confirmVoid() { start(confirm()); }
    void useVoid();
    /// An entry of EbiErrorTextData.
    void SetEbiTicketErrorText(int id);

private:
    Routine confirm();
    Routine confirm_TicketPossession();
    Routine use();
    Routine use_ticket();
    void coverTicket();
    void bringOwedShrimp();

    SceneObject EbiTicketCoverButton{scene, "EbiTicketCoverButton"};
    Button UseEbiTicketButton{scene, "UseEbiTicketButton"};
    Text Ebi_ticket_remaining_count_txt{scene, "Ebi_ticket_remaining_count_txt"};
    Text Ebi_ticket_error_txt{scene, "Ebi_ticket_error_txt"};

    int Ebi_ticket_remaining_count = 0;
    bool isFinish_confirm_TicketPossession = false;
    bool isFinish_use_ticket = false;
    int EbiTicket_ResultCode = 0; ///< of the last use
    RoutineHandle runningUse;
    LockerApi::confirmTicketPossessions apiConfirmTicketPossessions{scene, services};

    Peer<EbiManager> _EbiManager{scene};
    Peer<PanelButton> _PanelButton{scene};
    Peer<TabController> _tabController{scene};
};

} // namespace morqi
