/*
 * Walks through the locker and the shrimp tickets against a scripted service instead of a real
 * one. The locker journey runs as one session: a key is created and used, errands are run, then a
 * transfer is received, each helper starting on the screen the one before it left.
 */
#include "harness/Online.h"
#include "tour/Tour.h"

namespace morqi {
namespace {

void createAndUpload(Tour& tour) {
    tour.shot("without-key");
    tour.tap("createLockerButtonObj");
    // The first attempt is made without a name on purpose, to picture the refusal.
    tour.shot("no-name");
    tour.tap("lockerInfo1Back");
    tour.typeInto("researcherNameInputField", "Sayo");
    tour.tap("createLockerButtonObj");
    // Must come before the wait below, which ends once the answer is shown.
    tour.shot("connecting");
    tour.waitUntil([&] { return tour.shown("lockerInfo2"); });
    tour.shot("created");
    tour.tap("lockerInfo2Back");
    tour.shot("with-key");
    tapAndWait(tour, "UpdateLockerButton");
    tour.shot("updated");
    tour.tap("lockerInfo3Back");
}

void runErrands(Tour& tour) {
    // The same button comes twice because the first check finds a parcel and the second finds
    // none.
    for (const auto& [button, name] : {std::pair{"checkPresentButton", "parcel"},
                                       {"checkPresentButton", "no-parcel"},
                                       {"mysteryCodeButton", "mystery-code"},
                                       {"lockerHelpButton", "help"},
                                       {"forgetKeyButton", "forget"}}) {
        tapAndWait(tour, button);
        tour.shot(name);
        // Closes the panel, so the next button can be reached.
        tour.pressEscape();
    }
}

void receive(Tour& tour) {
    tour.tap("migrateButton");
    tour.typeInto("transferCodeInputField_getLocker", kLockerKey);
    tour.shot("enter-key");
    tapAndWait(tour, "getLockerButton");
    tour.shot("confirm");
    tapAndWait(tour, "generationReflectionButton");
    tour.shot("received");
}

void locker(Tour& tour) {
    scriptService(tour.http);
    tour.start(adult());
    tour.tap("settingsButton");
    tour.shot("entry");
    tour.tap("lockerButton");
    createAndUpload(tour);
    runErrands(tour);
    receive(tour);
}

void tickets(Tour& tour) {
    tour.start(adult().with(key::transferCode, kLockerKey));
    tour.tap("tab0");
    tour.shot("entry");
    tour.tap("EbiTicketButton");
    tour.shot("none");
    tour.pressEscape();

    scriptService(tour.http);
    // Has to follow scriptService, so that this one request is left without an answer.
    tour.http.forget(messages::path::useTicket);
    openTickets(tour);
    tour.shot("two");
    tour.tap("UseEbiTicketButton");
    tour.wait(1s);
    tour.shot("no-answer");
}

const Journey lockerJourney{"locker", locker};
const Journey ticketJourney{"tickets", tickets};

} // namespace
} // namespace morqi
