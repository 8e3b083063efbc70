/*
 * Sets up the service that the game talks to, scripted or real, and walks the player through the
 * locker and ticket pages. `scriptService` fills the fake's table, while `connect` points the
 * settings at a server and lets unscripted requests through. The walking helpers build on each
 * other: `askForLocker` starts on the page that `openLocker` leaves open.
 */
#include "harness/Online.h"

#include "game/records/GenerationData.h"
#include "harness/TestServer.h"

namespace morqi {

using namespace messages;

std::string bookOf(int lives) {
    std::vector<GenerationData> records;
    // Numbers and ids count from 0, names from 1: the last of three lives has number 2, `id2` and
    // "Life 3".
    for (int life = 0; life < lives; ++life)
        records.push_back({.GenerationNum = life,
                           .MorqiID = "id" + std::to_string(life),
                           .Name = "Life " + std::to_string(life + 1),
                           .MaxSize = 7});
    return serialiseGenerations(records);
}

ReceivingLockers::Response sayosLocker() {
    return {.get_gift_list = "1,0,1",
            .get_okimono_list = "0,1",
            .researcherName = "Sayo",
            .transfer_json = bookOf(3),
            .is_wabi = 1,
            .mp = 500};
}

void scriptService(FakeHttp& http) {
    http.answer(path::createLocker, toJson(CreateLockers::Response{kLockerKey, "0"}));
    http.answer(path::uploadLocker, toJson(UpdateLockers::Response{kLockerKey, "0"}));
    http.answer(path::receiveLocker, toJson(sayosLocker()));
    http.answer(path::checkGifts, toJson(sayosLocker()));
    // Fixed answers, not a running count: after a ticket is used, asking again still gives 2.
    http.answer(path::countTickets, R"({"ticket_possessions":2,"result_code":1})");
    http.answer(path::useTicket, R"({"ticket_possessions":1,"result_code":1})");
    http.answer(path::uploadBadges, R"({"error_code":"1"})");
    http.answer(path::downloadBadges, toJson(saveAchieve_ToDB::Response{
                                          "1", "", "1,3", "2026-01-02 03:04:05,2026-02-03 04:05:06", "1,1"}));
}

void connect(Playthrough& game, const TestServer& server) {
    server.pointAt(game.settings);
    // A script goes before the real client, so this one has to be gone for the request to reach
    // the server.
    game.http.forget(Playthrough::kNoticeFile);
    game.http.useRealClient(server.certificate());
}

void openLocker(Playthrough& game) {
    game.tap("settingsButton");
    game.tap("lockerButton");
}

void askForLocker(Playthrough& game, std::string_view lockerKey) {
    game.tap("migrateButton");
    game.typeInto("transferCodeInputField_getLocker", lockerKey);
    tapAndWait(game, "getLockerButton");
}

void tapAndWait(Playthrough& game, std::string_view button) {
    game.tap(button);
    game.waitUntil([&game] { return !game.shown("lockerInfo0"); }, 5s);
    game.frames(1);
}

void openTickets(Playthrough& game) {
    game.tap("tab0");
    game.tap("EbiTicketButton");
    game.wait(1s);
}

} // namespace morqi
