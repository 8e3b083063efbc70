// The site: its ornaments, and its pages in a real browser.

#include "harness/Browser.h"
#include "server/ServerTest.h"

#include <QImage>
#include <nlohmann/json.hpp>

#include <set>

namespace morqi {
namespace {

using testing::HasSubstr;
using Pages = ServerTest;

TEST_F(Pages, OrnamentsStandApartOnTheSandInTheirPicturesProportions) {
    const auto records = nlohmann::json::parse(server.get("/morqi_app/gift/json/OkimonoData.json").body)
                             .at("OkimonoDataRecord");
    ASSERT_EQ(records.size(), 4);
    EXPECT_EQ(records[0]["URI"], "wabi.png");
    // Heights in pixels on a screen of 1080 by 1920, counted downwards from the top.
    constexpr double kRockTops = 1200, kTabsTop = 1575;
    // Meals are eaten at the first, and the shrimp work at the second.
    std::vector<QRectF> taken{{520, 1380, 40, 40}, {230, 1380, 40, 40}};
    for (const auto& record : records) {
        const std::string file = record.at("URI");
        const QImage picture =
            QImage::fromData(QByteArray::fromStdString(server.get("/morqi_app/gift/img/" + file).body));
        ASSERT_FALSE(picture.isNull()) << file;
        // The value under MinY is used as the middle of the ornament's height, as a fraction
        // counted from the bottom of the screen.
        const double aspect = record.at("AspectRate"), left = record.at("MinX"), right = record.at("MaxX"),
                     middle = record.at("MinY");
        // A picture's sides are whole pixels, so a pixel of rounding is allowed.
        EXPECT_NEAR(picture.width(), picture.height() * aspect, 1) << file;

        // For example, from 0.1 to 0.3 with an aspect of 2 gives 216 by 108. A middle of 0.25 lies
        // at 1440 from the top, so the ornament reaches from 1386 to 1494, which is within the
        // bounds below.
        const double width = (right - left) * 1080, height = width / aspect;
        const QRectF place(left * 1080, (1 - middle) * 1920 - height / 2, width, height);
        // On the sand, or on the rocks at its back, and above the tabs.
        EXPECT_GE(place.bottom(), kRockTops) << file;
        EXPECT_LE(place.bottom(), kTabsTop) << file;
        EXPECT_TRUE(std::ranges::none_of(taken, [&](QRectF other) { return other.intersects(place); }))
            << file;
        // Each ornament joins the taken places, so the next is held against all before it as well
        // as the two spots above.
        taken.push_back(place);
    }
}

TEST_F(Pages, EachIsWholeInFourLanguagesAndLoadsNothingFromElsewhere) {
    // Returns a list of what is wrong, so an empty one means a whole page. It names resources that
    // did not load with 200 or came from another origin, and elements with translated spans that
    // do not have exactly one in the page's language.
    constexpr auto kBrokenParts = R"js(
        const missing = performance.getEntriesByType("resource")
            .filter(entry => entry.responseStatus !== 200 || !entry.name.startsWith(location.origin));
        const untranslated = [...document.querySelectorAll(":has(> span[lang])")].filter(text =>
            text.querySelectorAll(`[lang="${document.documentElement.lang}"]`).length !== 1);
        return [...missing.map(entry => entry.name), ...untranslated.map(text => text.outerHTML)];)js";
    Browser browser;
    for (const std::string page : {"/", "/about_locker", "/kagirocode/", "/morqi_app/notice/notice.html"}) {
        // A set drops duplicates: if one language fell back to the text of another, only three
        // would remain.
        std::set<std::string> texts;
        for (const char* word : {"?ja", "?kan", "?han", "?en"}) {
            browser.open(server.url() + page + word);
            texts.insert(browser.text("main"));
            EXPECT_EQ(browser.run(kBrokenParts), "[]") << page << word;
        }
        EXPECT_EQ(texts.size(), 4) << page;
    }
}

TEST_F(Pages, TheNoticeTellsTheGameOfItsLinkAndItsCloseButton) {
    Browser browser;
    browser.open(server.url() + "/morqi_app/notice/notice.html?ja");
    // Stands in for the object through which the game listens. It is installed after the page has
    // loaded, since loading would replace the window and lose it.
    browser.run("window.heard = []; window.morqi = { post: text => heard.push(text) }");
    EXPECT_EQ(browser.text("#close"), "とじる");
    browser.click("#link");
    browser.click("#close");
    // The list lives in the page, so it can be read here only if the click on the link did not
    // lead away. The order counts too, and the link keeps the page's language.
    EXPECT_EQ(browser.run("return heard"), R"(["url=)" + server.url() + R"(/about_locker?ja","close"])");
}

TEST_F(Pages, ACodeTypedIntoThePageReachesTheLocker) {
    // For a gift or an ornament the number is its place in the list, counted from 0; for tickets
    // it is how many. The lists at the end show this: gift 0 gives 1,0,0 and ornament 1 gives 0,1.
    server.addCode("LAB-COAT", Prize::Gift, 0);
    server.addCode("CASTLE", Prize::Ornament, 1);
    server.addCode("GOLD", Prize::Tickets, 2);
    Browser browser;
    browser.open(server.url() + "/kagirocode/?id=" + key + "&ja");
    // The page opened in Japanese, and the answers below are in English, so this last link changes
    // the language. The codes still reach the locker, so the id has to survive the change.
    browser.click("nav a:last-child");

    // Matches LAB-COAT although the case differs and a space stands for the hyphen. The next code
    // is typed in full-width letters, as a Japanese keyboard may give them.
    EXPECT_THAT(browser.enterCode("lab coat"), HasSubstr("A costume"));
    EXPECT_THAT(browser.enterCode("ｃａｓｔｌｅ"), HasSubstr("An ornament"));
    EXPECT_THAT(browser.enterCode("GOLD"), HasSubstr("tickets × 2"));
    // The repeated code is refused, and the ticket count below stays at 2 rather than 4.
    EXPECT_THAT(browser.enterCode("GOLD"), HasSubstr("already used"));
    EXPECT_THAT(browser.enterCode("SILVER"), HasSubstr("no record"));
    EXPECT_EQ(checkGifts().get_gift_list, "1,0,0");
    EXPECT_EQ(checkGifts().get_okimono_list, "0,1");
    EXPECT_EQ(countTickets().ticket_possessions, 2);

    // The code is known but the locker is not, and the page must say which of them failed.
    browser.open(server.url() + "/kagirocode/?id=NONE&en");
    EXPECT_THAT(browser.enterCode("GOLD"), HasSubstr("locker was not found"));
    // The page is already loaded, so it has to report the silent server by itself.
    server.kill();
    EXPECT_THAT(browser.enterCode("GOLD"), HasSubstr("not answered"));
}

} // namespace
} // namespace morqi
