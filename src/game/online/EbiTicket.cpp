#include "game/online/EbiTicket.h"

#include "game/tank/EbiManager.h"
#include "game/ui/PanelButton.h"

namespace morqi {
namespace {

using messages::TicketCode;

constexpr Seconds kTicketWait = 1s;
constexpr int kMostShown = 99;

/// A code that has a text of its own is that text's id. Any other gets the general text.
int errorTextOf(TicketCode code) {
    return code >= TicketCode::NoneLeft && code <= TicketCode::NoAnswer ? static_cast<int>(code) : 0;
}

} // namespace

Routine EbiTicket::confirm() {
    coverTicket();
    co_await confirm_TicketPossession();
    const int count = Ebi_ticket_remaining_count;
    if (!isFinish_confirm_TicketPossession || count <= 0)
        co_return;
    UseEbiTicketButton.setEnabled(true);
    EbiTicketCoverButton.hide();
    Ebi_ticket_remaining_count_txt.setText(count <= kMostShown ? std::to_string(count) : "99+");
}

Routine EbiTicket::confirm_TicketPossession() {
    isFinish_confirm_TicketPossession = false;
    Ebi_ticket_remaining_count = 0;
    apiConfirmTicketPossessions.request.researcher_id = store.get(key::transferCode);
    apiConfirmTicketPossessions.call(messages::path::countTickets, [this](const auto& reply) {
        if (TicketCode{reply.result_code} != TicketCode::Ok)
            return;
        Ebi_ticket_remaining_count = reply.ticket_possessions;
        isFinish_confirm_TicketPossession = true;
    });
    co_await scaledTime(kTicketWait);
}

// A second tap during the wait would spend a second ticket on the same shrimp.
void EbiTicket::useVoid() {
    if (!runningUse.running())
        runningUse = start(use());
}

Routine EbiTicket::use() {
    UseEbiTicketButton.setEnabled(false);
    co_await use_ticket();
    ++usesJudged;
    const TicketCode code = isFinish_use_ticket ? TicketCode{EbiTicket_ResultCode} : TicketCode::NoAnswer;
    if (code == TicketCode::Ok) {
        bringGoldShrimp();
    } else {
        SetEbiTicketErrorText(errorTextOf(code));
        _PanelButton->ShowPanel(Panel::TicketError);
    }
}

Routine EbiTicket::use_ticket() {
    isFinish_use_ticket = false;
    Ebi_ticket_remaining_count = 0;
    apiConfirmTicketPossessions.request.researcher_id = store.get(key::transferCode);
    apiConfirmTicketPossessions.call(messages::path::useTicket,
                                     [this, judgedBefore = usesJudged](const auto& reply) {
                                         if (usesJudged == judgedBefore) {
                                             EbiTicket_ResultCode = reply.result_code;
                                             isFinish_use_ticket = true;
                                         } else if (TicketCode{reply.result_code} == TicketCode::Ok) {
                                             // The player was told that no answer came, but the ticket is
                                             // spent.
                                             bringGoldShrimp();
                                         }
                                     });
    co_await scaledTime(kTicketWait);
}

void EbiTicket::coverTicket() {
    EbiTicketCoverButton.show();
    UseEbiTicketButton.setEnabled(false);
    Ebi_ticket_remaining_count_txt.setText("");
}

void EbiTicket::bringGoldShrimp() {
    coverTicket();
    // The ticket's pages make way, so that the player sees it come.
    for (const Panel page : {Panel::Ticket, Panel::TicketError})
        if (_PanelButton->panelList.at(page).isShown())
            _PanelButton->CloseCurrentPanel();
    _EbiManager->useGoldEbi();
}

void EbiTicket::SetEbiTicketErrorText(int id) {
    Ebi_ticket_error_txt.setText(tables.ebiErrors.ErrorTextList[language()].at(id));
}

} // namespace morqi
