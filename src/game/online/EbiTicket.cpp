#include "game/online/EbiTicket.h"

#include "game/tank/EbiManager.h"
#include "game/ui/PanelButton.h"
#include "game/ui/TabController.h"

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
    const TicketCode code = isFinish_use_ticket ? TicketCode{EbiTicket_ResultCode} : TicketCode::NoAnswer;
    if (code == TicketCode::Ok) {
        bringOwedShrimp();
    } else {
        SetEbiTicketErrorText(errorTextOf(code));
        _PanelButton->ShowPanel(Panel::TicketError);
    }
}

Routine EbiTicket::use_ticket() {
    Ebi_ticket_remaining_count = 0;
    apiConfirmTicketPossessions.request.researcher_id = store.get(key::transferCode);

    // A spent ticket is owed its shrimp even if the reply is late, the scene reloads or the game closes.
    const auto code = std::make_shared<std::optional<int>>();
    const auto note = [&store = store, code](const auto& reply) {
        *code = reply.result_code;
        if (TicketCode{reply.result_code} == TicketCode::Ok)
            store.save(key::goldShrimpOwed, 1);
    };
    apiConfirmTicketPossessions.callBeyondScene(messages::path::useTicket, note);
    co_await scaledTime(kTicketWait);
    isFinish_use_ticket = code->has_value();
    EbiTicket_ResultCode = code->value_or(0);
}

void EbiTicket::update() {
    if (!runningUse.running())
        bringOwedShrimp();
}

void EbiTicket::coverTicket() {
    EbiTicketCoverButton.show();
    UseEbiTicketButton.setEnabled(false);
    Ebi_ticket_remaining_count_txt.setText("");
}

void EbiTicket::bringOwedShrimp() {
    if (store.get(key::goldShrimpOwed) != 1)
        return;
    // It waits while a death would waste it, an absence use up its time, or the lobster's show replace it.
    if (store.get(key::isDead) != 0 || store.held() || _tabController->isHideEbiButton)
        return;
    store.save(key::goldShrimpOwed, 0);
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
