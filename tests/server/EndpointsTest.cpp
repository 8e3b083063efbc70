// What the service answers to a game that behaves.

#include "server/ServerTest.h"

#include <future>
#include <set>

namespace morqi {
namespace {

using namespace messages;
using testing::HasSubstr;

// Returns the raw body of an answer, so that tests can compare the exact JSON text, including the
// order and names of its fields.
class Endpoints : public ServerTest {
protected:
    std::string ask(const char* path, const std::string& typed) const {
        return server.post(path, toJson(KeyRequest{TestServer::kToken, TestServer::kSecretKey, typed})).body;
    }

    /// Makes the same call from many devices at once, and gives their answers.
    static std::multiset<std::string> allAtOnce(int devices, const std::function<std::string()>& call) {
        // Each call gets its own thread, so the requests overlap at the server. A multiset keeps
        // equal answers apart, which lets a test count how many devices got the same one.
        std::vector<std::future<std::string>> calls(devices);
        std::ranges::generate(calls, [&] { return std::async(std::launch::async, call); });
        std::multiset<std::string> answers;
        for (auto& pending : calls)
            answers.insert(pending.get());
        return answers;
    }
};

TEST_F(Endpoints, ALockerGivesBackWhatWasPutInHoweverItsKeyIsTyped) {
    // Four groups of four. The alphabet leaves out 0, 1, I, L, O and U.
    EXPECT_THAT(key, testing::MatchesRegex("[2-9A-HJKMNP-TV-Z]{4}(-[2-9A-HJKMNP-TV-Z]{4}){3}"));
    const std::string neighbour = server.createLocker("Bo");
    Upload request = anUpload();
    request.name = "森'🐟";
    request.getGiftList = "0,1,0";
    request.getOkimonoList = "1,0";
    request.transfer_json = R"({"GenerationRecord":[]})";
    EXPECT_EQ(server.post(path::uploadLocker, toJson(request)).body,
              R"({"researcher_id":")" + key + R"(","error_code":"0","response_text":""})");

    // The same key with a leading space, no hyphens and in lower case must open the same locker.
    std::string sloppy = " " + key;
    std::erase(sloppy, '-');
    std::ranges::transform(sloppy, sloppy.begin(), tolower);
    EXPECT_EQ(ask(path::receiveLocker, sloppy),
              R"({"get_gift_list":"0,1,0","get_okimono_list":"1,0","researcherName":"森'🐟",)"
              R"("transfer_json":"{\"GenerationRecord\":[]}","is_wabi":1,"mp":700})");
    // The other locker still has its starting values, so the upload went only to the one its key
    // names.
    EXPECT_EQ(ask(path::receiveLocker, neighbour),
              R"({"get_gift_list":"0,0,0","get_okimono_list":"0,0","researcherName":"Bo",)"
              R"("transfer_json":"","is_wabi":1,"mp":0})");
}

TEST_F(Endpoints, AnUnknownKeyOpensNothing) {
    Upload request = anUpload();
    // This must be looked up as plain text. Pasted into a query, it would match every locker.
    request.researcher_id = "' OR 1=1 --";
    EXPECT_EQ(toJson(upload(request)), R"({"researcher_id":"","error_code":"2","response_text":""})");
    // This call reports an unknown key by an empty name.
    EXPECT_EQ(receive(request.researcher_id).researcherName, "");
    EXPECT_THAT(ask(path::checkGifts, "NONE"), HasSubstr(R"("get_gift_list":"")"));
    EXPECT_THAT(ask(path::downloadBadges, "NONE"), HasSubstr(R"("error_code":"2")"));
    // Code 3 stands for an unknown key, here an empty one; a known locker without tickets gets 2.
    for (const char* call : {path::countTickets, path::useTicket})
        EXPECT_EQ(ask(call, ""), R"({"ticket_possessions":0,"result_code":3})");
    EXPECT_THROW(server.grantTickets("NONE", 1), std::runtime_error);
}

TEST_F(Endpoints, ANameHasOneToTenUtf16Units) {
    // Length is counted in UTF-16 units, not characters or bytes. Ten kana are ten units and pass;
    // a fish takes two, so five fish pass as ten and one more letter makes eleven.
    for (const auto& [name, code] : {std::pair{"", "1"},
                                     {"あいうえおかきくけこ", "0"},
                                     {"abcdefghijk", "1"},
                                     {"🐟🐟🐟🐟🐟", "0"},
                                     {"🐟🐟🐟🐟🐟a", "1"}}) {
        const auto created = server.call<CreateLockers>(path::createLocker, {.name = name});
        EXPECT_EQ(created.error_code, code) << name;
        // A key comes back exactly when the name is accepted.
        EXPECT_EQ(created.researcher_id.empty(), created.error_code != "0") << name;
        Upload request = anUpload();
        request.name = name;
        EXPECT_EQ(upload(request).error_code, code) << name;
    }
}

TEST_F(Endpoints, AnUploadTakesNoGiftAwayAndInventsNoParcel) {
    Upload request = anUpload();
    // Four entries, one more than a new locker's list has.
    request.getGiftList = "1,0,0,0";
    upload(request);
    EXPECT_EQ(checkGifts().get_gift_list, request.getGiftList);
    EXPECT_EQ(checkGifts().get_okimono_list, request.getOkimonoList);

    // Prize numbers are positions counted from zero: gift 3 is the fourth entry, and ornament 2
    // lengthens the list to three.
    server.addCode("LOUD", Prize::Gift, 3);
    server.addCode("TOWER", Prize::Ornament, 2);
    // Codes are compared without regard to case, so this is LOUD again.
    EXPECT_THROW(server.addCode("loud", Prize::Gift, 0), std::runtime_error);
    EXPECT_THROW(server.addCode("FIFTH", Prize::Gift, 4), std::runtime_error);
    server.redeem(key, "LOUD");
    server.redeem(key, "TOWER");
    // A game that has not yet heard of its prizes uploads old or empty lists. What the locker owns
    // stays: the first gift from the earlier upload, the last from LOUD, and the ornament from
    // TOWER.
    for (const char* stale : {"0,0,0", ""}) {
        request.getGiftList = request.getOkimonoList = stale;
        upload(request);
        EXPECT_EQ(checkGifts().get_gift_list, "1,0,0,1");
        EXPECT_EQ(checkGifts().get_okimono_list, "0,0,1");
    }
}

TEST_F(Endpoints, EarnedBadgesComeBackNumberedFromOne) {
    // Code 3 here means that the locker is known but no badges have been uploaded yet.
    EXPECT_EQ(ask(path::downloadBadges, key), R"({"error_code":"3","response_text":"","get_flg_list":"",)"
                                              R"("get_get_at_list":"","get_direction_flg_list":""})");
    const auto saved =
        server.call<saveAchieve_ToDB>(path::uploadBadges, {.researcher_id = key,
                                                           .flg_list = "1,0,1,1",
                                                           .get_at_list = ",,2026-12-26 16:34:00,",
                                                           .direction_flg_list = "0,0,1,0"});
    EXPECT_EQ(saved.error_code, "1");
    // The flags 1,0,1,1 become the numbers 1, 3 and 4. The other two lists lose their second entry
    // in step, so each remaining time and direction still lines up with its badge; an empty time
    // stays as an empty entry.
    EXPECT_EQ(ask(path::downloadBadges, key),
              R"({"error_code":"1","response_text":"","get_flg_list":"1,3,4",)"
              R"("get_get_at_list":",2026-12-26 16:34:00,","get_direction_flg_list":"0,1,0"})");
}

TEST_F(Endpoints, EachTicketIsSpentOnceWhileTheOperatorGrantsMore) {
    server.grantTickets(key, 5);
    const auto answers = allAtOnce(40, [&] { return ask(path::useTicket, key); });
    // Five tickets among forty devices: each remaining count from 4 down to 0 may be reported only
    // once, and the other 35 are told that none are left.
    for (const std::string left : {"0", "1", "2", "3", "4"})
        EXPECT_EQ(answers.count(R"({"ticket_possessions":)" + left + R"(,"result_code":1})"), 1) << left;
    EXPECT_EQ(answers.count(R"({"ticket_possessions":0,"result_code":2})"), 35);

    auto granting = std::async(std::launch::async, [&] {
        for (int grants = 0; grants < 6; ++grants)
            server.grantTickets(key, 10);
    });
    int spent = 0;
    // Spends for as long as the operator's thread is granting. Tries that find no ticket are not
    // counted.
    while (granting.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        spent += useTicket().result_code == int(TicketCode::Ok);
    // Also passes on an exception from the granting thread.
    granting.get();
    // Six grants of ten make 60. A grant and a use that overwrote each other would break this sum.
    EXPECT_EQ(countTickets().ticket_possessions, 60 - spent);
}

TEST_F(Endpoints, EachLockerRedeemsACodeOnce) {
    server.addCode("GOLD", Prize::Tickets, 3);
    const auto answers = allAtOnce(40, [&] { return server.redeem(key, "gold").body; });
    // Of forty simultaneous tries, typed in lower case, one gets the prize and 39 are told it is
    // used. The ticket count then confirms that it was paid out once.
    EXPECT_EQ(answers.count(R"({"result":"tickets","number":3})"), 1);
    EXPECT_EQ(answers.count(R"({"result":"used","number":0})"), 39);
    EXPECT_EQ(countTickets().ticket_possessions, 3);
    // Use is recorded for each locker, so the same code still works for another.
    EXPECT_THAT(server.redeem(server.createLocker("Bo"), "GOLD").body, HasSubstr("tickets"));
}

TEST_F(Endpoints, ARecordOfTenThousandGenerationsFits) {
    // One record with its trailing comma. Strung together they are not a complete JSON document,
    // so the test also relies on the server keeping the text as it is.
    const std::string generation =
        R"({"GenerationNum":9999,"MorqiID":"0b9d6c1e-5a0f-4c57-9d0e-3f6a1c2b7e88","Name":"もるきもるきもるきも",)"
        R"("DeathCount":10,"DeathCount_2":10,"DeathCount_adult":10,"DeathCount_baby":10,"LikeFood":1,"DislikeFood":2,)"
        R"("BleakEnemyRecordStr":"10,20,30,40","BleakEnemyRecordStr_2":"10,20,30,40","IsSavePicture":1,"PictureID":11,)"
        R"("EatFoodRecordStr":"10,20,30,40,50,60,70,80,90","Albino":0,"MaxSize":15,"Personality":3,)"
        R"("BeBorn_at":"2026-12-26T16:34:00+09:00","Reincarnation_at":"2026-12-26T16:34:00+09:00"},)";
    Upload request = anUpload();
    // The text travels inside another JSON text with its quotes escaped, so the request is larger
    // than the string built here.
    for (int count = 0; count < 10'000; ++count)
        request.transfer_json += generation;
    EXPECT_EQ(upload(request).error_code, "0");
    // Compared as a plain truth value, so that a failure does not print both huge strings.
    EXPECT_TRUE(receive(key).transfer_json == request.transfer_json);
}

} // namespace
} // namespace morqi
