// The records as they go over the wire.

#include "game/online/Messages.h"

#include <gtest/gtest.h>

namespace morqi::messages {
namespace {

// Compares the whole text, so a member that is renamed, moved or left out when unset would fail.
// Members that were not given are still written.
TEST(Messages, RequestsKeepTheirMembersInOrder) {
    EXPECT_EQ(toJson(CreateLockers::Request{.name = "森\"", .is_wabi = 1}),
              R"({"token":"","secret_key":"","transfer_code":"","getGiftList":"","name":"森\"",)"
              R"("generationData":"","is_wabi":1,"utc_now":""})");
    EXPECT_EQ(
        toJson(UpdateLockers::Request{.MP = -5}),
        R"({"token":"","MP":-5,"secret_key":"","researcher_id":"","getGiftList":"","getOkimonoList":"",)"
        R"("name":"","transfer_json":"","language_id":0,"is_wabi":0,"utc_now":""})");
    // The byte 0xff is never valid UTF-8. Writing replaces it with U+FFFD, while reading, in the
    // next test, refuses it.
    EXPECT_EQ(toJson(saveAchieve_ToDB::Request{.researcher_id = "\xff"}),
              R"({"token":"","secret_key":"","researcher_id":"�","flg_list":"","get_at_list":"",)"
              R"("direction_flg_list":""})");
}

TEST(Messages, ReadingIgnoresStrangeMembersAndRefusesWrongTypes) {
    using Record = ReceivingLockers::Response;
    // The unknown member holds an mp of the wrong type one level down; it must neither spoil the
    // record nor replace the outer mp.
    const auto read = fromJson<Record>(R"({"mp":-2147483648,"more":[{"mp":"x"}],"researcherName":"Ada"})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->mp, INT_MIN);
    EXPECT_EQ(read->researcherName, "Ada");

    // Some of these would pass a careless reader: 2147483648 is one above the largest int, and
    // 18446744073709551615 would turn into -1 if cut down to 32 bits.
    for (const char* text : {"", "null", "7", "[{}]", R"({"mp":1)", "{} {}", R"({"mp":"1"})", R"({"mp":1.5})",
                             R"({"mp":2147483648})", R"({"mp":18446744073709551615})", R"({"mp":1e999})",
                             R"({"mp":null})", R"({"mp":[],"is_wabi":1})", R"({"mp":{"mp":1}})",
                             R"({"researcherName":1})", "{\"researcherName\":\"\xff\"}"})
        EXPECT_FALSE(fromJson<Record>(text)) << text;
}

} // namespace
} // namespace morqi::messages
