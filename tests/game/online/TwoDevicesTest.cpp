// The real game, the real client and the real server, over TLS.

#include "game/records/AchieveController.h"
#include "game/records/generationSave.h"
#include "game/tank/EbiManager.h"
#include "harness/Browser.h"
#include "harness/GameTest.h"
#include "harness/Online.h"
#include "harness/TestServer.h"

namespace morqi {
namespace {

using testing::HasSubstr;
using testing::Not;

/// The processor time that this thread spends on `work`, which a busy machine does not change.
Seconds costOf(const std::function<void()>& work) {
    // Work that the game hands to another thread is not counted, which is what lets a test tell
    // whether the frame itself did the work.
    const auto spent = [] {
        timespec time{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    };
    const auto before = spent();
    work();
    return spent() - before;
}

class RealService : public GameTest {
protected:
    // The server is a member with an initialiser, so it exists before this body runs, although it
    // is declared further down.
    RealService() { connect(*this, server); }

    /// From the tank; ends on the locker's home page.
    std::string createLocker() {
        openLocker(*this);
        typeInto("researcherNameInputField", "さよ");
        tapAndWait(*this, "createLockerButtonObj");
        tap("lockerInfo2Back");
        // The service makes up the key, so it is read from the button that displays it.
        return text("transferCodeButtonTxt");
    }

    TestServer server{TestServer::Transport::Tls};
};

TEST_F(RealService, ALockerCarriesEverythingToAnotherDevice) {
    // With wabi at 1 no apology gift is owed. Otherwise the start would turn the ornament list
    // "0,1" into "1,1".
    prepare(adult()
                .points(70'000)
                .with(key::generation, 40)
                .with(key::wabi, 1)
                .with(key::availableGiftList, "0,1,0")
                .with(key::availableOkimonoList, "0,1"));
    files.replace("generations.json", bookOf(40));
    files.replace("badges.json",
                  R"({"AchieveRecord":[{"Flg":1,"GetAt":"2026-01-02 03:04:05","DirectionFlg":1},)"
                  R"({"Flg":0,"GetAt":"","DirectionFlg":0},{"Flg":1,"GetAt":"","DirectionFlg":0}]})");
    restart();
    const std::string lockerKey = createLocker();
    // Changed after the locker was made, so the third gift reaches the second device only if the
    // update button uploads again.
    store().save(key::availableGiftList, "0,1,1");
    tapAndWait(*this, "UpdateLockerButton");
    tap("lockerInfo3Back");
    close();

    // A second game with its own save and files, connected to the same server. The first one is
    // closed by now, so the locker is the way between them.
    Playthrough second;
    connect(second, server);
    second.allowDebugging();
    second.settings.debugAccounts.push_back(lockerKey);
    // Starts with different progress, so that matching values later can only have come out of the
    // locker.
    second.start(baby().points(5));
    second.wait(1s);
    openLocker(second);
    // A wrong key must leave the pages usable: the player goes back and enters the right one.
    askForLocker(second, "no-such-key");
    second.tap("lockerInfo1Back");
    second.tap("lockerPage5Back");
    askForLocker(second, lockerKey);
    EXPECT_EQ(second.text("ContentsConfirmationText_1"), "Researcher name：さよ");
    tapAndWait(second, "generationReflectionButton");
    second.tap("generationReflectionFinishButton");
    second.wait(1s);
    // The checks follow a restart, so they read what was saved and not what was merely held in
    // memory.
    second.restart();

    EXPECT_EQ(second.component<generationSave>().records, parseGenerations(bookOf(40)));
    EXPECT_EQ(second.saved(key::generation), 40);
    EXPECT_NEAR(second.saved(key::MorqiPoint), 70'000, 30);
    EXPECT_EQ(second.saved(key::transferCode), lockerKey);
    second.wait(5s);
    EXPECT_TRUE(second.shown("置物_1"));
    // The uploaded gift list is "0,1,1": the first cover stays and the other two are lifted.
    EXPECT_TRUE(second.object("giftCover0").isShown());
    EXPECT_FALSE(second.object("giftCover1").isShown());
    EXPECT_FALSE(second.object("giftCover2").isShown());
    EXPECT_THAT(second.files.read("badges.json").value(), HasSubstr("2026-01-02 03:04:05"));
    // The file was written with three badges and padded when the first device started; the second
    // must end up with the very same bytes.
    EXPECT_EQ(second.files.read("badges.json"), files.read("badges.json"));

    // The key opens the locker to whoever has it, so it must not appear in any line of the log.
    EXPECT_THAT(second.log, testing::Each(Not(HasSubstr(lockerKey))));
    EXPECT_THAT(second.takeProblems(), testing::IsEmpty());
}

TEST_F(RealService, ALockerWhoseBadgesNeverCameLeavesThoseOfTheDevice) {
    start(adult());
    component<AchieveController>().GetAchievement(2);
    const auto badges = files.read("badges.json");
    openLocker(*this);
    // Made on the server directly, so no game has ever uploaded badges to it. Its name must be
    // taken over while the badge file stays as it was.
    askForLocker(*this, server.createLocker("Ada"));
    tapAndWait(*this, "generationReflectionButton");
    EXPECT_EQ(saved(key::researcherName), "Ada");
    EXPECT_EQ(files.read("badges.json"), badges);
}

TEST_F(RealService, NoFrameWaitsForAHugeLockerToBeRead) {
    const std::string lockerKey = server.createLocker("Ada");
    const std::string book = bookOf(10'000);
    // Puts the book into the locker without a game, so building and sending it does not count
    // towards a frame.
    server.call<messages::UpdateLockers>(messages::path::uploadLocker,
                                         {.researcher_id = lockerKey, .name = "Ada", .transfer_json = book});
    start(adult());
    openLocker(*this);
    tap("migrateButton");
    typeInto("transferCodeInputField_getLocker", lockerKey);

    // The tap is measured as well, since the work could be done right there and not in a later
    // frame.
    Seconds longestFrame = costOf([&] { tap("getLockerButton"); });
    for (Seconds played{}; played < 4s; played += kFrame)
        longestFrame = std::max(longestFrame, costOf([&] { frames(1); }));
    // Proves that the book did arrive and was read within the four seconds; otherwise short frames
    // would prove nothing.
    EXPECT_EQ(text("ContentsConfirmationText_2"), "Number of generations raised：10000");
    // The limit is half of what reading the book costs on this machine, so it needs no fixed time.
    // A frame that read the whole book itself would go over it.
    EXPECT_LT(longestFrame.count(), costOf([&] { parseGenerations(book); }).count() / 2);
}

TEST_F(RealService, CodesTypedIntoTheBrowserBringACostumeAnOrnamentAndTheGoldShrimp) {
    start(adult().points(50'000).with(key::wabi, 1));
    createLocker();
    // Nothing has been won yet, which leads to another page than the check after the codes.
    tapAndWait(*this, "checkPresentButton");
    tap("lockerInfo8Back");
    tap("mysteryCodeButton");
    tap("confirmMysteryCode");

    Browser browser;
    // The address comes from what the game asked the device to open, so the game's own link is
    // tested too. at(0) throws if it opened nothing.
    browser.open(device.opened.at(0));
    using enum TestServer::Prize;
    for (const auto& [code, prize] :
         {std::pair{"costume", Gift}, {"ornament", Ornament}, {"ticket", Tickets}}) {
        // The last number is the index of the costume or ornament, but for tickets it is how many
        // are given. The checks below look for giftCover1, 置物_1 and a count of "1".
        server.addCode(code, prize, 1);
        browser.enterCode(code);
    }
    tapAndWait(*this, "checkPresentButton");
    tap("lockerInfo7Back");
    tap("lockerPage0Back");
    tap("panel3Back");
    EXPECT_FALSE(object("giftCover1").isShown());
    wait(5s);
    EXPECT_THAT(art("置物_1"), testing::EndsWith("/Image/castle.png"));

    openTickets(*this);
    EXPECT_EQ(text("Ebi_ticket_remaining_count_txt"), "1");
    tap("UseEbiTicketButton");
    wait(1s);
    EXPECT_EQ(saved(key::currentEbi), shrimp::kGold);
    EXPECT_TRUE(shown("ebiObject"));
    // The one ticket is spent, so the reopened page must not let the player use another.
    openTickets(*this);
    EXPECT_FALSE(tryTap("UseEbiTicketButton"));
}

} // namespace
} // namespace morqi
