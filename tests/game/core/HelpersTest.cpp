/*
 * Checks the small helpers one by one: random draws, web and deep links, layout, rounding, wording
 * and JSON lookups. The tests named Helpers borrow the game fixture for its dice, log and device,
 * and two of them start a game; the plain ones just call functions.
 */
#include "game/core/JsonExt.h"
#include "game/core/Numbers.h"
#include "game/core/OpenURLHandler.h"
#include "game/core/SecureRandom.h"
#include "game/core/Wording.h"
#include "harness/GameTest.h"

#include <nlohmann/json.hpp>

#include <climits>

namespace morqi {
namespace {

using testing::Contains;
using testing::ElementsAre;

using Helpers = GameTest;

TEST_F(Helpers, DrawsStayInTheirRangeEvenTheWidest) {
    const SecureRandom random(dice);
    // The upper bound is excluded, so INT_MIN to INT_MAX spans UINT_MAX values, more than an int
    // can hold. Draw 0 maps to INT_MIN and draw UINT_MAX - 1 to INT_MAX - 1.
    dice.next(UINT_MAX, {0, UINT_MAX - 1});
    EXPECT_EQ(random.GetSecureRandomNumber(INT_MIN, INT_MAX), INT_MIN);
    EXPECT_EQ(random.GetSecureRandomNumber(INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_THAT([&] { random.GetSecureRandomNumber(5, 5); },
                testing::ThrowsMessage<std::out_of_range>("maxValue must be greater than minValue."));
}

TEST_F(Helpers, APickerGivesEachItemOnceUntilItIsReset) {
    UniqueItemPicker<int> picker(SecureRandom(dice), {1, 2, 3});
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT((std::array{picker.GetUniqueItem(), picker.GetUniqueItem(), picker.GetUniqueItem()}),
                    testing::UnorderedElementsAre(1, 2, 3));
        // The fourth draw finds nothing left: it logs and returns 0, an int's default value.
        EXPECT_EQ(picker.GetUniqueItem(), 0);
        picker.ResetUsageHistory();
    }
    EXPECT_THAT(log, ElementsAre("要素がありません", "要素がありません"));
}

TEST_F(Helpers, OnlyWebAddressesAreOpened) {
    // The scheme must match from the first character, in upper or lower case, so a leading space
    // or "httpx" is refused.
    for (const char* url : {"", "file:///etc/passwd", "javascript:alert(1)", " https://a.example",
                            "httpx://a", "HTTPS://a.example", "http://b.example"})
        OpenURLHandler::Open(device, url);
    EXPECT_THAT(device.opened, ElementsAre("HTTPS://a.example", "http://b.example"));
    EXPECT_THAT(log, Contains("URLが空です"));
}

TEST_F(Helpers, OnlyADeepLinkWithAQueryIsSaved) {
    device.link = "morqi://gift?code=1";
    start(egg());
    // This link has no query, so the one from the start stays saved.
    device.deepLinkActivated.raise("morqi://home");
    EXPECT_EQ(saved(key::deeplinkURL), "morqi://gift?code=1");
    device.deepLinkActivated.raise("morqi://gift?code=2");
    EXPECT_EQ(saved(key::deeplinkURL), "morqi://gift?code=2");
}

TEST_F(Helpers, TheButtonsKeepClearOfANotch) {
    const auto heightOfSettings = [&] {
        start(egg());
        return object("settingsButton").position().y * kPixelsPerUnit;
    };
    const float plain = heightOfSettings();
    // Takes effect with the fresh start inside heightOfSettings; the button moves down by the
    // pixels cut off.
    device.safe.height -= 96;
    EXPECT_NEAR(heightOfSettings(), plain - 96, 0.01);
}

TEST(Numbers, SpansRoundToEvenAndNeverOverflow) {
    EXPECT_EQ(roundedMinutes(29.5min), 30);
    EXPECT_EQ(roundedMinutes(30.5min), 30);
    EXPECT_EQ(roundedSeconds(89.5s), 90);
    // Whole minutes are cut toward zero, not rounded: -119 seconds give -1, not -2.
    EXPECT_EQ(wholeMinutes(-119s), -1);
    EXPECT_EQ(roundedSeconds(std::chrono::years(9000)), INT_MAX);
    EXPECT_EQ(saturatedSum(INT_MAX, 1), INT_MAX);
}

TEST(Wording, RemainingTimeGainsItsHoursAtSixtyMinutes) {
    EXPECT_EQ(remainingTimeText(59), "残り 59分");
    EXPECT_EQ(remainingTimeText(60), "残り 1時間 0分");
    EXPECT_EQ(remainingTimeText(125), "残り 2時間 5分");
    // Inserted text is not searched again, so the "{1}" from the first value survives, and a
    // placeholder without a value stays as it is.
    EXPECT_EQ(filled("{0} and {1} {2}", {"{1}", "b"}), "{1} and b {2}");
}

TEST(JsonLookups, TakeNumbersInEitherFormAndRefuseWhatIsNone) {
    const auto node =
        nlohmann::ordered_json::parse(R"({"text": "12", "number": 7, "word": "1x", "huge": 1e99})");
    EXPECT_EQ(JsonExt::GET_Int(node, "text", 0), 12);
    EXPECT_EQ(JsonExt::GET_Int(node, "absent", -3), -3);
    EXPECT_EQ(JsonExt::GET(node, "number", ""), "7");
    // Unlike GET_Int, this lookup ignores the fallback and returns an empty string for a missing
    // entry.
    EXPECT_EQ(JsonExt::GET_String(node, "absent", "unused"), "");
    EXPECT_THROW(JsonExt::GET_Int(node, "word", 0), std::invalid_argument);
    // A number too large for an int is refused with the same exception as text that is no number.
    EXPECT_THROW(JsonExt::GET_Int(node, "huge", 0), std::invalid_argument);
}

} // namespace
} // namespace morqi
