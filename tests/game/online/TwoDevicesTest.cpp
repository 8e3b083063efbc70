// The real game, the real client and the real server, over TLS.

#include "game/records/generationSave.h"
#include "game/tank/EbiManager.h"
#include "harness/GameTest.h"
#include "harness/Online.h"
#include "harness/TestServer.h"

namespace morqi {
namespace {

using testing::HasSubstr;
using testing::Not;

class RealService : public GameTest {
protected:
    RealService() { connect(*this, server); }

    /// From the tank; ends on the locker's home page.
    std::string createLocker() {
        openLocker(*this);
        typeInto("researcherNameInputField", "さよ");
        tapAndWait(*this, "createLockerButtonObj");
        tap("lockerInfo2Back");
        return text("transferCodeButtonTxt");
    }

    TestServer server{TestServer::Transport::Tls};
};

TEST_F(RealService, ALockerCarriesEverythingToAnotherDevice) {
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
    store().save(key::availableGiftList, "0,1,1");
    tapAndWait(*this, "UpdateLockerButton");
    tap("lockerInfo3Back");
    close();

    Playthrough second;
    connect(second, server);
    second.allowDebugging();
    second.settings.debugAccounts.push_back(lockerKey);
    second.start(baby().points(5));
    second.wait(1s);
    openLocker(second);
    askForLocker(second, "no-such-key");
    second.tap("lockerInfo1Back");
    second.tap("lockerPage5Back");
    askForLocker(second, lockerKey);
    EXPECT_EQ(second.text("ContentsConfirmationText_1"), "Researcher name：さよ");
    tapAndWait(second, "generationReflectionButton");
    second.tap("generationReflectionFinishButton");
    second.wait(1s);
    second.restart();

    EXPECT_EQ(second.component<generationSave>().records, parseGenerations(bookOf(40)));
    EXPECT_EQ(second.saved(key::generation), 40);
    EXPECT_NEAR(second.saved(key::MorqiPoint), 70'000, 30);
    EXPECT_EQ(second.saved(key::transferCode), lockerKey);
    second.wait(5s);
    EXPECT_TRUE(second.shown("置物_1"));
    EXPECT_TRUE(second.object("giftCover0").isShown());
    EXPECT_FALSE(second.object("giftCover1").isShown());
    EXPECT_FALSE(second.object("giftCover2").isShown());
    EXPECT_THAT(second.files.read("badges.json").value(), HasSubstr("2026-01-02 03:04:05"));
    EXPECT_EQ(second.files.read("badges.json"), files.read("badges.json"));

    EXPECT_THAT(second.log, testing::Each(Not(HasSubstr(lockerKey))));
    EXPECT_THAT(second.takeProblems(), testing::IsEmpty());
}

TEST_F(RealService, MysteryCodesBringACostumeAnOrnamentAndTheGoldShrimp) {
    start(adult().points(50'000).with(key::wabi, 1));
    const std::string lockerKey = createLocker();
    tapAndWait(*this, "checkPresentButton");
    tap("lockerInfo8Back");

    using enum TestServer::Prize;
    for (const auto& [code, prize] :
         {std::pair{"costume", Gift}, {"ornament", Ornament}, {"ticket", Tickets}}) {
        server.addCode(code, prize, 1);
        ASSERT_EQ(server.redeem(lockerKey, code).status, 200);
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
    openTickets(*this);
    EXPECT_FALSE(tryTap("UseEbiTicketButton"));
}

} // namespace
} // namespace morqi
