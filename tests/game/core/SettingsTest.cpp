/*
 * Works the settings panel and the debugging menu as a player would, by tapping and dragging, then
 * checks sound, opened pages, clipboard, log and saved values. The debugging tests call
 * allowDebugging before the start. Volumes and links are also checked across a restart, since they
 * must outlive the running game or take effect with a new one.
 */
#include "game/creature/Growth.h"
#include "harness/GameTest.h"

namespace morqi {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using SettingsPanel = GameTest;

TEST_F(SettingsPanel, TheVolumesApplyAtOnceAndAreKept) {
    // The shrimp is there for its nibbling, a looping sound that follows the effects volume.
    start(adult().with(key::AutoClean, 1).with(key::AutoCleanTime, 90));
    EXPECT_FLOAT_EQ(audio.volumeOf("music/calm"), 0.6f);
    tap("settingsButton");
    EXPECT_FLOAT_EQ(audio.volumeOf("effects/volume-test"), 1);
    drag("mainVolumeSlider", 1);
    drag("subVolumeSlider", 0);
    EXPECT_FLOAT_EQ(audio.volumeOf("effects/volume-test"), 0);
    // The restart in the loop header separates the two rounds: the first checks the running game,
    // the second what was kept. It runs after the second round too, so the settings have to be
    // opened again below.
    for (int run = 0; run < 2; ++run, restart()) {
        EXPECT_FLOAT_EQ(audio.volumeOf("music/calm"), 1);
        // At volume 0 the loop goes on silently instead of stopping.
        EXPECT_TRUE(audio.looping("shrimp/nibbling"));
        EXPECT_FLOAT_EQ(audio.volumeOf("shrimp/nibbling"), 0);
    }
    tap("settingsButton");
    EXPECT_EQ(Slider(object("mainVolumeSlider")).value(), 10);
    EXPECT_EQ(Slider(object("subVolumeSlider")).value(), 0);
}

TEST_F(SettingsPanel, TheFeverTunePlaysOnThroughPassesAndVolumeChanges) {
    start(adult().with(key::isHeat, 1));
    tap("settingsButton");
    drag("mainVolumeSlider", 0.3);
    wait(3s);
    EXPECT_TRUE(audio.looping("music/fever"));
    // One start in total: neither the passes of the main loop nor the change of volume may begin
    // the tune again.
    EXPECT_EQ(audio.timesPlayed("music/fever"), 1);
    EXPECT_EQ(audio.timesPlayed("music/calm"), 0);
}

TEST_F(SettingsPanel, ALinkOpensItsOwnPageAndIsDimmedWithoutOne) {
    // Button and page belong together by position, so the order of both lists matters; a swapped
    // link would show in the list of opened pages.
    const std::vector<std::string> buttons{"OpenReview",        "onOtherButton",      "onTavikShopButton",
                                           "onMorQiShopButton", "onXButton",          "onWeiboButton",
                                           "onFaceBookButton",  "onXiaohongshuButton"};
    const std::vector<std::string> pages{"https://a.test", "https://b.test", "https://c.test",
                                         "https://d.test", "https://e.test", "https://f.test",
                                         "https://g.test", "https://h.test"};
    start(egg());
    tap("settingsButton");
    for (const std::string& button : buttons)
        EXPECT_FALSE(tryTap(button)) << button;

    settings.links = {pages[0], pages[1], pages[2], pages[3], pages[4], pages[5], pages[6], pages[7]};
    // The links are put in while the game runs, and the restart lets the panel pick them up.
    restart();
    tap("settingsButton");
    for (const std::string& button : buttons)
        tap(button);
    EXPECT_EQ(device.opened, pages);
}

using Debugging = GameTest;

TEST_F(Debugging, SkippingAheadPlaysOutAnAbsence) {
    allowDebugging();
    start(egg());
    tapDebug("Game", "Skip N minutes", 40);
    tapDebug("Game", "Add N MP", 50'000);
    // Long enough for the next pass to play out the skipped time. The 40 minutes take the egg past
    // 30 and pay 40 * 60 = 2400 points on top of the 50,000; the tolerance covers the seconds of
    // play.
    wait(1200ms);
    EXPECT_TRUE(shown("BabyObj"));
    EXPECT_NEAR(saved(key::MorqiPoint), 52'400, 10);
}

TEST_F(Debugging, TheCopiedValuesHideTheLockerKey) {
    allowDebugging();
    settings.debugAccounts = {"SECRETKEY123"};
    start(adult().hunger(33).with(key::transferCode, "SECRETKEY123").with(key::EatFood[5], 4));
    wait(1200ms);
    tapDebug("Game", "Copy values");
    EXPECT_THAT(device.clipboard, testing::StartsWith("[DebagText]\nモルキポイント:"));
    // The running value and the saved one are printed side by side, each against the adult's limit
    // of 290.
    EXPECT_THAT(device.clipboard, HasSubstr("\n空腹ポイント:(内部データ)33/290 (保存データ)33/290\n"));
    EXPECT_THAT(device.clipboard, HasSubstr("\n死亡状態:False\n"));
    EXPECT_THAT(device.clipboard, HasSubstr("(食べ物ID[5]):4\n-----------------------------\n"));
    // Four asterisks and the last four characters are enough to recognise the key without giving
    // it away.
    EXPECT_THAT(device.clipboard, HasSubstr("\nロッカーキー:****Y123\n"));
}

TEST_F(Debugging, TheHandControlsSetTheIllnessAndShowTheMarker) {
    allowDebugging();
    start(adult());
    // Illness is one number, so fever and chill exclude each other, and each control has to take
    // back the colour of the one before.
    const struct {
        const char* control;
        int heat;
        bool flushed;
        bool pale;
    } cases[] = {{"Fever", 1, true, false}, {"Chill", 2, false, true}, {"Healthy", 0, false, false}};
    for (const auto& [control, heat, flushed, pale] : cases) {
        tapDebug("Game", control);
        frames(2);
        EXPECT_EQ(saved(key::isHeat), heat) << control;
        EXPECT_EQ(parameter("AdultObj", "red_kage") > 0, flushed) << control;
        EXPECT_EQ(parameter("AdultObj", "blue_kage") > 0, pale) << control;
    }
    EXPECT_FALSE(shown("ppp"));
    tapDebug("Game", "Show marker");
    EXPECT_TRUE(shown("ppp"));
}

TEST_F(Debugging, AFailedStepOfTheLoopIsLoggedAtTheLineThatRanIt) {
    allowDebugging();
    start(egg());
    // Without its image the growth step fails. It is due once a minute, hence the wait of 61
    // seconds.
    component<Growth>()._genePanelImage = {};
    wait(61s);
    // The entry must name the loop's function, not the place inside the component where the step
    // failed.
    EXPECT_THAT(log, Contains(AllOf(StartsWith("[GC] IntegrationCoroutineFlagエラー: "),
                                    EndsWith("GameManagerLoop.cpp GameCoroutine()"))));
    EXPECT_FALSE(takeProblems().empty());
}

TEST_F(Debugging, EasyModeLeavesOutOnlyTheMainComponentsLines) {
    allowDebugging();
    settings.links.review = "https://a.test";
    for (const bool easy : {true, false}) {
        settings.easyMode = easy;
        start(egg());
        // Drops the lines of the start, so that just those of the two taps are searched.
        log.clear();
        tap("settingsButton");
        tap("OpenReview");
        EXPECT_THAT(log, Contains(StartsWith("効果音再生：")));
        // Value turns the matcher into a bool, so one line can expect the entry in normal mode and
        // its absence in easy mode. The line about the sound is expected in both.
        EXPECT_EQ(testing::Value(log, Contains(StartsWith("レビューをお願いするandroid\n"))), !easy);
    }
}

} // namespace
} // namespace morqi
