/*
 * Connects the locker's pages, its questions and the shrimp ticket, and adds an Online debug tab.
 * wireHomePage covers making, updating and forgetting a locker, wireReceiving the fetching of one.
 * Locker does the work while LockerPanelController shows pages and info panels, so some buttons
 * carry a handler for each.
 */
#include "app/wiring/Screens.h"

#include "game/online/CheckInternet.h"
#include "game/online/EbiTicket.h"
#include "game/online/Gift.h"
#include "game/online/Locker.h"
#include "game/online/LockerPanelController.h"
#include "game/ui/PanelButton.h"

namespace morqi {
namespace {

using Panels = LockerPanelController;

void wireHomePage(const Wiring& wiring) {
    wiring.opens("lockerButton", "lockerPanel");
    // Settings and the locker take turns: opening the locker closes Settings, and the locker's
    // back button undoes both steps.
    wiring.onTap("lockerButton", &PanelButton::ClosePanel, Panel::Settings);
    wiring.closes("lockerPage0Back", "lockerPanel");
    wiring.onTap("lockerPage0Back", &PanelButton::ShowPanel, Panel::Settings);

    wiring.onTap("createLockerButtonObj", &Locker::CreateLocker);
    wiring.onTap("UpdateLockerButton", &Locker::UpdateLocker);
    wiring.onTap("transferCodeButtonObj", &Locker::copyTransferCode);
    wiring.onTap("checkPresentButton", &Locker::CheckPresent);

    // These ask first.
    wiring.onTap("forgetKeyButton", &Panels::ShowInfoPanel, LockerInfo::ConfirmForget);
    wiring.onTap("confirmForgetKey", &Locker::retetData);
    wiring.onTap("lockerHelpButton", &Panels::ShowInfoPanel, LockerInfo::ConfirmHelpPage);
    wiring.onTap("confirmLockerHelp", &Locker::openHowToLoker);
    // The question is closed as well as answered, or it would still be open on the player's
    // return; the code page below does the same.
    wiring.onTap("confirmLockerHelp", &Panels::CloseInfoPanel);
    wiring.onTap("mysteryCodeButton", &Panels::ShowInfoPanel, LockerInfo::ConfirmCodePage);
    wiring.onTap("confirmMysteryCode", &Locker::GetGift);
    wiring.onTap("confirmMysteryCode", &Panels::CloseInfoPanel);

    // There is one back button per LockerInfo below Count, from lockerInfo0Back onwards, so a new
    // value before Count is wired by itself but needs its item. Created goes back through
    // resetHomePanel, the rest through CloseInfoPanel.
    for (int id = 0; id < static_cast<int>(LockerInfo::Count); ++id)
        wiring.onTap("lockerInfo" + std::to_string(id) + "Back", LockerInfo{id} == LockerInfo::Created
                                                                     ? &Panels::resetHomePanel
                                                                     : &Panels::CloseInfoPanel);
}

void wireReceiving(const Wiring& wiring) {
    wiring.onTap("migrateButton", &Panels::ShowPanel, LockerPage::EnterKey);
    wiring.onTap("getLockerButton", &Locker::GetLocker);
    wiring.onTap("generationReflectionButton", &Locker::GenerationReflection);
    wiring.onTap("generationReflectionFinishButton", &Locker::GenerationReflectionFinish);
    for (const char* back : {"lockerPage5Back", "lockerPage6Back"}) {
        // Leaving either page runs the reset of the transfer code field besides showing Home.
        wiring.onTap(back, &Locker::Reset_transferCodeInputField_getLocker);
        wiring.onTap(back, &Panels::ShowPanel, LockerPage::Home);
    }
}

} // namespace

void wireLocker(const Wiring& wiring) {
    wireHomePage(wiring);
    wireReceiving(wiring);

    wiring.onTap("EbiTicketButton", &PanelButton::ShowPanel, Panel::Ticket);
    // The tap that shows the ticket's panel also calls confirmVoid; using the ticket waits for
    // UseEbiTicketButton.
    wiring.onTap("EbiTicketButton", &EbiTicket::confirmVoid);
    wiring.onTap("UseEbiTicketButton", &EbiTicket::useVoid);

    const DebugSection debug = wiring.debugSection("Online");
    debug.add("Probe the internet", &CheckInternet::Check);
    debug.add("Uncover gift",
              [&gift = wiring.get<Gift>(), debug] { gift.openGiftEquipment(debug.number()); });
    debug.add("Cover unowned gifts", &Gift::checkAvailableGift);
}

} // namespace morqi
