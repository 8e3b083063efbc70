/*
 * Checks the frame around the game: which tabs and buttons each state offers, which page lies on
 * top, and how settings, pagers, the iris and the debug tools behave. Most tests start from a
 * prepared save, press by name and ask what is shown. A thing can exist without being shown, and
 * can be shown yet covered, so the tests use separate probes for built, shown, seen and tappable.
 */
#include "engine/view/Items.h"
#include "engine/view/Stage.h"
#include "game/core/DebugScript.h"
#include "harness/GameTest.h"

namespace morqi {
namespace {

using testing::Contains;

class Screen : public GameTest {
protected:
    /// The tabs that a real click opens, such as "0 2".
    std::string openTabs() {
        std::string open;
        for (const std::string tab : {"0", "1", "2"}) {
            if (!tryTap("tab" + tab))
                continue;
            open += open.empty() ? tab : ' ' + tab;
            tap("panel" + tab + "Back");
        }
        return open;
    }
};

TEST_F(Screen, EachStateOffersItsOwnTabsAndButtons) {
    // The buttons in each row must keep the order of the list that is searched below, because the
    // two vectors are compared element by element.
    const struct {
        const char* state;
        Save save;
        const char* tabs;
        std::vector<std::string> offered;
    } cases[] = {
        {"egg", egg(), "0", {}},
        {"baby", baby(), "0 1 2", {"sideButton", "BabySitterButtonObj_ON", "BabyEquipmentButton"}},
        {"sleeping baby",
         baby().asleep(),
         "0 2",
         {"sideButton", "BabySitterButtonObj_ON", "BabyNightEquipmentButton", "NightEquipmentButton"}},
        {"babysat",
         baby().with(key::isBabySitter, 1).with(key::BabySitterTime, 90),
         "0 2",
         {"sideButton", "BabySitterButtonObj_OFF", "BabyEquipmentButton"}},
        {"sleeping egg", egg().asleep(), "0", {}},
        {"adult", adult(), "0 1 2", {"sideButton", "ToyOffButton"}},
        {"sleeping adult", adult().asleep(), "0 2", {"sideButton", "ToyOffButton", "NightEquipmentButton"}},
        {"adult that ate a crab", adult().with(key::isKani[0], 1), "0 1 2", {"sideButton"}},
        {"attacked", adult().with(key::isEnemy, 2), "0", {"breakEnemyButton"}},
        {"end of life", adult().growth(4320).with(key::isReincarnation, 1), "0", {"sideButton"}},
        {"dead", adult().with(key::isDead, 1), "", {}},
    };
    for (const auto& [state, save, tabs, offered] : cases) {
        SCOPED_TRACE(state);
        start(save);
        std::vector<std::string> seen;
        for (const char* button :
             {"sideButton", "BabySitterButtonObj_ON", "BabySitterButtonObj_OFF", "ToyOffButton",
              "BabyEquipmentButton", "BabyNightEquipmentButton", "NightEquipmentButton", "breakEnemyButton"})
            if (shown(button))
                seen.emplace_back(button);
        EXPECT_EQ(seen, offered);
        // Comes after the buttons are read, as it opens and closes pages.
        EXPECT_EQ(openTabs(), tabs);
    }
}

// Pages are built when first opened, which keeps the start short but hides a misspelt name until
// then. Building everything at the end must therefore not throw.
TEST_F(Screen, TheClosedPagesWaitUntilOpenedAndHoldEveryNameThatTheRulesAskFor) {
    start(adult());
    wait(2s);
    // Looks for the item itself, since a hidden item and one that was never built would both count
    // as not shown.
    const auto built = [this](const char* name) { return view::findItem(scene().root(), name) != nullptr; };
    for (const char* onAClosedPage :
         {"cleanWaterButton", "costumeNext", "OpenReview", "geneRecordList", "lockerPage5"})
        EXPECT_FALSE(built(onAClosedPage)) << onAClosedPage;
    tap("tab0");
    EXPECT_TRUE(built("cleanWaterButton"));
    EXPECT_NO_THROW(scene().buildEverything());
}

TEST_F(Screen, TheSettingsCoverEveryTabUntilEscapeClosesThem) {
    start(adult());
    tap("settingsButton");
    wait(2s);
    // Each tab has a cover of its own, and all three must be up while the settings are open.
    EXPECT_TRUE(shown("CloseTabCover0") && shown("CloseTabCover1") && shown("CloseTabCover2"));
    pressEscape();
    EXPECT_FALSE(shown("panel3"));
    EXPECT_EQ(openTabs(), "0 1 2");
}

TEST_F(Screen, TheSettingsCoverTheTagsAndBadgesThatStandOutOfTheTabs) {
    const Save shrimpAtWork = baby().with(key::AutoClean, 1).with(key::AutoCleanTime, 480);
    const struct {
        Save save;
        std::vector<std::string> standingOut;
    } cases[] = {{shrimpAtWork, {"AutoCleanTextCover", "BabyEquipmentButton"}},
                 {baby().asleep(), {"BabyNightEquipmentButton"}},
                 {adult().asleep(), {"NightEquipmentButton"}}};
    for (const auto& [save, standingOut] : cases) {
        start(save);
        wait(2s);
        // Looks before, during and after the settings. The first pass presses nothing, as the
        // panel is not open yet; the third closes it with Escape, and the tags must come back.
        for (const bool settingsOpen : {false, true, false}) {
            if (settingsOpen)
                tap("settingsButton");
            else if (shown("panel3"))
                pressEscape();
            for (const std::string& name : standingOut)
                EXPECT_EQ(shown(name), !settingsOpen) << name << (settingsOpen ? " over the settings" : "");
        }
    }
}

TEST_F(Screen, OfTheOpenPagesOnlyTheTopmostIsSeen) {
    // A page underneath stays shown and is only made transparent, so both conditions are needed.
    const auto seen = [&](const char* page) { return shown(page) && Image(scene(), page).opacity() > 0; };
    start(adult());
    tap("tab1");
    tap("foodChoice1");
    EXPECT_TRUE(seen("eatPanel"));
    EXPECT_FALSE(seen("panel1"));

    // A page that opens underneath does not come out on top.
    object("panel0").show();
    EXPECT_TRUE(seen("eatPanel"));
    EXPECT_FALSE(seen("panel0"));

    // Closing the top page must restore the opacity of the one it was opened from.
    tap("eatPanelBack");
    EXPECT_TRUE(seen("panel1"));
}

TEST_F(Screen, APagerOffersOnlyTheWaysThatLeadToAPage) {
    // Also when it was turned before its panel was ever opened, and so built.
    for (const bool turnedEarly : {false, true}) {
        SCOPED_TRACE(turnedEarly);
        allowDebugging();
        start(adult());
        if (turnedEarly)
            tapDebug("Screen", "Show page again");
        tap("tab1");
        EXPECT_FALSE(shown("foodBack"));
        tap("foodNext");
        // Choice 8 belongs to the second page, which is also the last, so the way forward
        // disappears there.
        EXPECT_TRUE(shown("foodChoice8") && !shown("foodChoice0") && !shown("foodNext"));
        tap("foodBack");
        EXPECT_TRUE(shown("foodChoice0") && shown("foodNext"));
    }
}

TEST_F(Screen, ExactlyThreeQuickTapsOnTheVersionCloseTheIrisWhichOpensAgain) {
    start(adult());
    tap("settingsButton");
    // The check at the top of each pass judges the taps of the pass before: 2 taps, then 4, must
    // have done nothing. The 3 come last because they do close the iris.
    for (const int taps : {2, 4, 3}) {
        EXPECT_FALSE(shown("unmaskObj"));
        for (int i = 0; i < taps; ++i) {
            tap("versionButton");
            wait(200ms);
        }
        // With the 200 ms after the last tap this makes 700 ms of quiet, enough to end one series,
        // so the next is counted from zero.
        wait(500ms);
    }
    wait(1s);
    // A scale of zero means fully closed. The wait returns the time it took, so the reopening is
    // checked to last about 2.7 seconds.
    EXPECT_EQ(object("unmask").scale(), Vec2{});
    EXPECT_NEAR(waitUntil([&] { return !shown("unmaskObj"); }).count(), 2.7, 0.1);
}

TEST_F(Screen, DebuggingNeedsBothTheSettingAndAListedLockerKey) {
    const struct {
        bool debugMode;
        const char* lockerKey;
        bool debugging;
    } cases[] = {{false, "LISTED", false}, {true, "OTHER", false}, {true, "LISTED", true}};
    // The row with debugging on must stay last, because the checks after the loop use the game it
    // leaves running.
    for (const auto& [debugMode, lockerKey, debugging] : cases) {
        settings.debugMode = debugMode;
        settings.debugAccounts = {"LISTED"};
        start(adult().with(key::transferCode, lockerKey));
        // Drops what the start itself logged, so the size is 1 or 0 for the one message below.
        log.clear();
        DebugScript::DebugLog("hello");
        EXPECT_EQ(shown("debugButton"), debugging);
        EXPECT_EQ(log.size(), debugging ? 1 : 0);
    }
    EXPECT_THAT(
        log,
        Contains(testing::MatchesRegex(
            "hello\n\\[<a href=\".*\" line=\"[0-9]+\">ScreenTest.cpp</a>\\] ScreenTest.cpp TestBody\\(\\)")));
    EXPECT_EQ(text("frameRateText"), "FPS: 60.00");
    tapDebug("Screen", "Iris out");
    EXPECT_TRUE(shown("unmaskObj"));
}

// Compares rectangles on the canvas, so an overlap counts even where one thing is hidden at the
// time. That lets the debug sheet be measured before it is opened. A new control near the debug
// button or the frame rate should be added to the list.
TEST_F(Screen, TheDebugButtonAndFrameRateCoverNothingOfTheGame) {
    allowDebugging();
    start(adult());
    const std::vector<std::string> debugging{"debugButton", "frameRateText"};
    // The header, the side buttons, the tallest pages' title, the enemy's cry, the ribbon of births and
    // deaths, and the debug sheet itself, which the button opens and closes.
    for (const char* game : {"profileButton", "hungerSlider", "MorqiPointText", "newsButton", "recordsButton",
                             "settingsButton", "sleepButton_off", "hospitalityButton", "text_tile",
                             "enemyPanelObj_List0", "enemyPanelObj_List1", "infoTextObj", "debugPanel"})
        for (const std::string& debug : debugging)
            EXPECT_FALSE(onCanvas(debug).intersects(onCanvas(game))) << debug << " covers " << game;
    // Both must also lie wholly on the canvas, or they could pass the check above by standing
    // outside it.
    for (const std::string& debug : debugging)
        EXPECT_TRUE(QRectF(QPointF(), view::Stage::kCanvas).contains(onCanvas(debug))) << debug;
    tap("debugButton");
    EXPECT_TRUE(shown("debugPanel"));
}

} // namespace
} // namespace morqi
