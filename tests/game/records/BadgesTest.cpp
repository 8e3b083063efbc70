/*
 * Tests the twelve badges from being earned to being presented, saved, uploaded and downloaded. An
 * earned badge first has its flag set with no date; submitting the research presents it, and that
 * sets the date and the second flag, so it is not presented again. Most tests prepare the badge
 * file or past lives, submit through the pages, and then read the pictures or the file. Downloads
 * run in two steps, fetching and applying, and the file may change only in the second.
 */
#include "game/records/AchieveController.h"
#include "game/records/AchieveJsonController.h"
#include "harness/GameTest.h"
#include "harness/PastLives.h"

namespace morqi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

using Call = messages::saveAchieve_ToDB;

class Badges : public GameTest {
protected:
    void openList() {
        tap("recordsButton");
        tap("badgesButton");
    }
    /// Submits the research, and closes one presentation after another. Gives their pictures.
    std::vector<std::string> submit() {
        tap("submitResearchButton");
        std::vector<std::string> presented;
        // The first wait covers the loading of about 1.5 seconds, the shorter ones the change to
        // the next badge. The loop ends when no further presentation opens, so with nothing new
        // the result is empty.
        for (wait(2s); shown("achievementPanel"); wait(500ms)) {
            EXPECT_FALSE(shown("achievementFailurePanel") || shown("achievementLoadingPanel"));
            // Cuts the folder off, so "badge/albino" is returned as "albino".
            presented.push_back(art("achievementImage").substr(std::string_view("badge/").size()));
            tap("achievementPanelBack");
        }
        return presented;
    }
    void startWithFile(std::string_view text) {
        prepare(adult());
        files.replace("badges.json", text);
        restart();
    }
    std::vector<AchieveData> inFile() const {
        // value() throws if the file is absent or damaged, which fails the test at this point.
        return parseBadges(files.read("badges.json").value(), 12).value();
    }

    /// Runs a download to the end of its wait.
    bool download(const std::string& lockerKey) {
        auto& controller = component<AchieveController>();
        const RoutineHandle routine = controller.start(controller.GetAchievementJSON_DB(lockerKey));
        // The download takes its full two seconds whether the reply comes at once, late or not at
        // all.
        EXPECT_NEAR(waitUntil([&] { return !routine.running(); }).count(), 2, 0.05);
        // True means that a readable reply came in time, not that the badges will change: code 2
        // gives true as well, and applying it keeps the old ones.
        return controller.isFinish_getJSON;
    }
    void applyDownload() { component<AchieveController>().applyDownloadedBadges(); }
    void answerDownload(const Call::Response& response, Seconds delay = {}) {
        http.answer(messages::path::downloadBadges, messages::toJson(response), delay);
    }
};

TEST_F(Badges, AFirstStartGrantsTheFirstBadgeAndSubmittingPresentsIt) {
    start(Save());
    std::string expected = R"({"AchieveRecord":[{"Flg":1,"GetAt":"","DirectionFlg":0})";
    // Twelve records in all, of which just the first is granted, still without a date and not yet
    // presented.
    for (int badge = 1; badge < 12; ++badge)
        expected += R"(,{"Flg":0,"GetAt":"","DirectionFlg":0})";
    EXPECT_EQ(files.read("badges.json"), expected + "]}");

    clock.set("2026-06-10T15:04:05+09:00");
    // An empty file counts as a first start, so the first badge is granted anew.
    startWithFile("");
    openList();
    // Granted in the file but not yet presented, so the list does not show it.
    EXPECT_FALSE(shown("achievementRewardObjList0"));
    tap("submitResearchButton");
    EXPECT_FALSE(tryTap("submitResearchButton"));
    EXPECT_NEAR(waitUntil([&] { return shown("achievementPanel"); }).count(), 1.5, 0.05);
    EXPECT_EQ(text("achievementTitle"), "First Specimen");
    EXPECT_FALSE(shown("achievementRewardPanel"));
    // The loading lies between the set time and the presentation, so the stamp is one second later
    // than the clock was set to.
    EXPECT_EQ(inFile()[0], (AchieveData{1, "2026-06-10 15:04:06", 1}));

    wait(1s);
    tap("achievementPanelBack");
    tap("achievementRewardObjList0");
    EXPECT_EQ(art("achievementDetailImage"), "badge/first-creature");
    EXPECT_THAT(text("achievementDetailDescription"), StartsWith("You began observing"));
}

TEST_F(Badges, WithNothingNewThereIsNothingToSubmit) {
    device.spoken = Language::TraditionalChinese;
    start(adult());
    openList();
    EXPECT_THAT(submit(), IsEmpty());
    EXPECT_FALSE(shown("achievementLoadingPanel"));
    EXPECT_EQ(text("achievementLoadingErrTitle"), "没有要提交的东西");
    tap("achievementFailurePanelBack");
    tap("achievementRewardPanelBack");
    EXPECT_TRUE(shown("panel4"));
}

TEST_F(Badges, AreRevealedOneAtATimeInOrderAndOnlyOnce) {
    // Five lives earn the generation badges for 1, 3 and 5, and each change below earns one more.
    // Albino 1 gives "albino" and 2 gives "melanin". The badges come in their own fixed order, not
    // in that of the lives.
    auto lives = pastLives(5);
    lives[0].MaxSize = 15;
    lives[1].MaxSize = 1;
    lives[2].Albino = 2;
    lives[3].Albino = 1;
    lives[4].DeathCount = 0;
    startWithLives(*this, lives);
    openList();
    EXPECT_THAT(submit(), ElementsAre("generations-1", "generations-3", "generations-5", "smallest",
                                      "largest", "albino", "melanin", "no-death"));

    restart();
    openList();
    // Slots 0 to 3 hold the first badge and the three for generations; slot 4 has not been earned.
    EXPECT_TRUE(shown("achievementRewardObjList3"));
    EXPECT_FALSE(shown("achievementRewardObjList4"));
    tap("badgesNext");
    EXPECT_EQ(text("badgesText"), "2");
    EXPECT_EQ(art("achievementRewardImageList11"), "badge/no-death");
    EXPECT_THAT(submit(), IsEmpty());
}

TEST_F(Badges, TheLivingCreatureAndTheEstimatedSizeCountToo) {
    auto lives = pastLives(2);
    // With a size of 0 on record, the size has to be estimated from the food eaten.
    lives[0].MaxSize = 0;
    lives[0].EatFoodRecordStr = "0,30,0,0,0,0,";
    // The two past lives and the living creature make three generations. The melanin badge comes
    // from the living one.
    startWithLives(*this, lives, adult().growth(4320).with(key::isReincarnation, 1).with(key::isAlbino, 2));
    openList();
    EXPECT_THAT(submit(), ElementsAre("generations-1", "generations-3", "largest", "melanin"));
}

TEST_F(Badges, AShortFileIsPaddedALongOneCutAndItsTimesTidied) {
    // The first badge is granted whatever the file says. The zero date and "soon" become empty,
    // while "2025/3/4 5:06:07" is rewritten with dashes and leading zeros.
    startWithFile(R"({"AchieveRecord":[{"Flg":0,"GetAt":"0000-00-00 00:00:00","DirectionFlg":0},
        {"Flg":1,"GetAt":"2025/3/4 5:06:07","DirectionFlg":1},{"Flg":1,"GetAt":"soon","DirectionFlg":1}]})");
    EXPECT_THAT(*files.read("badges.json"),
                StartsWith(R"({"AchieveRecord":[{"Flg":1,"GetAt":"","DirectionFlg":0},)"
                           R"({"Flg":1,"GetAt":"2025-03-04 05:06:07","DirectionFlg":1},)"
                           R"({"Flg":1,"GetAt":"","DirectionFlg":1},{"Flg":0,)"));

    startWithFile(serialiseBadges(std::vector<AchieveData>(20, {1, "", 1})));
    EXPECT_EQ(files.read("badges.json"), serialiseBadges(std::vector<AchieveData>(12, {1, "", 1})));
}

TEST_F(Badges, ADamagedFileIsKeptAndTheGameReloadsOnce) {
    for (const char* damage : {R"({"AchieveRecord":[{"Flg":1,)", R"({"AchieveRecord":{}})",
                               R"({"AchieveRecord":[7]})", R"({"AchieveRecord":[{"Flg":"yes"}]})"}) {
        startWithFile(damage);
        wait(2s);
        // The damaged text is kept under another name, and a new file takes its place with the
        // first badge waiting to be presented.
        EXPECT_EQ(files.read("badges.json.damaged"), damage);
        EXPECT_TRUE(inFile()[0].isNew());
        // The first scene and one reload. A game that kept finding damage would go on reloading.
        EXPECT_EQ(engine().sceneCount(), 2);
    }
}

TEST_F(Badges, ADeeplyNestedFileIsDamaged) {
    // A reader that calls itself for every bracket could run out of stack here. It has to refuse
    // the text instead of crashing.
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    EXPECT_FALSE(parseBadges(R"({"AchieveRecord":[{"GetAt":)" + deep + "}]}", 12));
}

TEST_F(Badges, AFileThatCannotBeWrittenStopsNothing) {
    prepare(adult());
    std::filesystem::remove(folder.path() / "badges.json");
    // A directory under this name makes it impossible to open as a file for writing. The badge
    // must still be presented, from memory, and the scene must not reload.
    std::filesystem::create_directory(folder.path() / "badges.json.new");
    restart();
    openList();
    EXPECT_THAT(submit(), ElementsAre("first-creature"));
    EXPECT_EQ(engine().sceneCount(), 1);
}

TEST_F(Badges, AnUploadCarriesEveryBadgeToThisDevicesLocker) {
    start(adult().with(key::transferCode, "MY-KEY"));
    component<AchieveController>().GetAchievement(2);
    component<AchieveController>().SaveDB_void();
    const auto sent =
        messages::fromJson<Call::Request>(*http.sentTo(messages::path::uploadBadges).at(0).body);
    EXPECT_EQ(sent->researcher_id, "MY-KEY");
    // The position is the badge, so empty dates keep their commas. Badge 2 is granted but not
    // presented: it has its flag but neither a date nor the last flag.
    EXPECT_EQ(sent->flg_list, "1,0,1,0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(sent->get_at_list, "2026-06-01 09:00:00,,,,,,,,,,,");
    EXPECT_EQ(sent->direction_flg_list, "1,0,0,0,0,0,0,0,0,0,0,0");
}

TEST_F(Badges, ADownloadAsksForTheTypedKeyAndChangesNothingUntilItIsApplied) {
    start(adult().with(key::transferCode, "OLD-KEY"));
    const auto before = inFile();
    answerDownload({.error_code = "1",
                    .get_flg_list = "13,3,x,0,-4,12,5",
                    .get_get_at_list = "a,2025-01-02 03:04:05,b,c,d,",
                    .get_direction_flg_list = "1,1,1,1,1,no"});
    EXPECT_TRUE(download("TYPED-KEY"));
    EXPECT_THAT(*http.sentTo(messages::path::downloadBadges).at(0).body, testing::HasSubstr("TYPED-KEY"));
    EXPECT_EQ(inFile(), before);
    // The badges in memory must wait too, not just the file, since the next save would write them
    // out.
    EXPECT_EQ(component<AchieveJsonController>().badges, before);

    applyDownload();
    // The lists replace everything, so even the first badge, which the device had, is gone.
    std::vector<AchieveData> expected(12);
    expected[2] = {1, "2025-01-02 03:04:05", 1};
    expected[4] = expected[11] = {1, "", 0};
    EXPECT_EQ(inFile(), expected);
}

TEST_F(Badges, OnlyCodeOneInTimeReplacesThem) {
    start(adult());
    const auto before = inFile();
    const auto expectKept = [&](bool finished) {
        EXPECT_EQ(download("KEY"), finished);
        applyDownload();
        EXPECT_EQ(inFile(), before);
    };
    expectKept(false); // nobody is there
    answerDownload({.error_code = "2", .get_flg_list = "5"});
    expectKept(true);
    // The code is not a number, so the reply counts as no answer at all.
    answerDownload({.error_code = "one", .get_flg_list = "5"});
    expectKept(false);
    // Comes one second after the download has stopped waiting, and so falls into the next
    // download, which must not take it for its own.
    answerDownload({.error_code = "1", .get_flg_list = "5"}, 3s);
    expectKept(false);
    http.forget(messages::path::downloadBadges);
    expectKept(false); // the late reply comes now, and is about another locker

    // Empty lists with code 1 are a valid answer: a locker without badges clears all twelve.
    answerDownload({.error_code = "1"});
    EXPECT_TRUE(download("KEY"));
    applyDownload();
    EXPECT_EQ(inFile(), std::vector<AchieveData>(12));
}

} // namespace
} // namespace morqi
