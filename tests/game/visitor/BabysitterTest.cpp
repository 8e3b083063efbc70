/*
 * Plays through a babysitter's stay with the baby, from the roll that dresses her to the moment
 * she hands the baby back. A stay begins in one of two ways: babysat() writes it into the save
 * before start(), while call() loads the dice and taps the button in a running game. Both rest on
 * the same two saved values, isBabySitter and BabySitterTime, the latter in minutes. The tests
 * then let time pass, in play, minimised or away, and read the outcome from the saved values and
 * from what is shown.
 */
#include "game/core/Numbers.h"
#include "game/visitor/Yadokashi.h"
#include "harness/CompanyTest.h"

#include <set>

namespace morqi {
namespace {

// The two rolls sit well inside their ranges: below 10 brings outfit 2 for 360 minutes, and from
// 30 upwards outfit 0 for 180. Tests that move the clock past the end of a stay count on these
// lengths.
constexpr unsigned kThiefRoll = 0;
constexpr unsigned kPlainRoll = 99;

Save babysat(int minutesLeft, const Save& save = baby()) {
    return save.with(key::isBabySitter, 1).with(key::BabySitterTime, minutesLeft);
}

class Babysitter : public CompanyTest {
protected:
    /// From the page that the film ends on.
    void call(unsigned roll) {
        // The dice have to be loaded before the tap, as the tap is what sets off the draw.
        dice.always(100, roll);
        object("HotatePanel").show();
        tap("comeBabySitterButton");
    }
    // During a stay the creature is out of sight and the first tab cannot be tapped, so all of
    // these are checked together.
    void expectInTheShell() {
        EXPECT_TRUE(shown("YadikashiObj"));
        EXPECT_FALSE(shown("player"));
        EXPECT_FALSE(tryTap("tab1"));
        EXPECT_TRUE(shown("BabySitterButtonObj_OFF"));
    }
};

// A last scene within the count is left out of the draw, so 1 of 4 leaves 0, 2 and 3. One outside
// it, such as 77, rules nothing out, and a count of 1 or 0 still yields 0. The hundred draws are
// gathered in a set, which is sorted, so ElementsAre can name them in rising order.
TEST(ShellScene, IsNeverTheLastOneUnlessThereIsNoOther) {
    LoadedDice dice;
    const auto outcomes = [&](int count, int last) {
        std::set<int> seen;
        for (int i = 0; i < 100; ++i)
            seen.insert(drawAnother(SecureRandom(dice), count, last));
        return seen;
    };
    EXPECT_THAT(outcomes(4, 1), testing::ElementsAre(0, 2, 3));
    EXPECT_THAT(outcomes(4, 77), testing::ElementsAre(0, 1, 2, 3));
    EXPECT_THAT(outcomes(1, 0), testing::ElementsAre(0));
    EXPECT_THAT(outcomes(0, 0), testing::ElementsAre(0));
}

TEST_F(Babysitter, TheRollDecidesHerOutfitAndHowLongSheStays) {
    struct Case {
        unsigned roll;
        int minutes, outfit;
    };
    // The rolls lie on either side of each border: 9 and 10 part outfit 2 from outfit 1, 29 and 30
    // part the long stay from the short one. Only the first entry names Case, which is enough to
    // give the whole list its type.
    for (const auto [roll, minutes, outfit] : {Case{9, 360, 2}, {10, 360, 1}, {29, 360, 1}, {30, 180, 0}}) {
        SCOPED_TRACE(roll);
        start(baby().hunger(40));
        call(roll);
        wait(6.5s);
        expectInTheShell();
        EXPECT_EQ(saved(key::BabySitterTime), minutes);
        EXPECT_EQ(saved(key::hungerPoint), 0);
        // A model parameter at 30 is switched on and at -30 off, so the outfit can be read from
        // which item stands at 30.
        EXPECT_EQ(parameter("YadikashiObj", "item" + std::to_string(outfit)), 30);
        EXPECT_EQ(parameter("YadikashiObj", "panntsu1"), outfit > 0 ? 30 : -30);
        EXPECT_EQ(parameter("YadikashiObj", "yadokatsu"), outfit == 2 ? 30 : -30);
        EXPECT_EQ(parameter("YadikashiObj", "baby1"), 30);
        EXPECT_TRUE(audio.looping("loops/lullaby"));
    }
}

TEST_F(Babysitter, LeavesWhenTheTimeIsUp) {
    // With one minute left she must still be there after 55 seconds, and the flag must fall within
    // the next ten.
    start(babysat(1));
    wait(55s);
    expectInTheShell();
    waitUntil([&] { return saved(key::isBabySitter) == 0; }, 10s);
    // Once the baby is out, nothing puts another one in the shell.
    wait(3.5s);
    component<Yadokashi>().ChangeMorQi(2);
    component<Yadokashi>().ChangeMorQi_random();
    frames(2);
    EXPECT_EQ(saved(key::ChangeMorQi), 0);
    for (const char* variant : {"baby1", "baby2", "baby3", "baby4"})
        EXPECT_EQ(parameter("YadikashiObj", variant), -30) << variant;
    waitUntilHidden("YadikashiObj", 20s);
    EXPECT_EQ(saved(key::isBabySitter), 0);
    expectEverydayLife("BabyObj");
    EXPECT_TRUE(shown("BabySitterButtonObj_ON"));
}

// The plain roll gives 180 minutes. The first nap uses 109 of them and leaves about 71, so her
// time runs out during the second one of 198, while the creature is asleep.
TEST_F(Babysitter, LeavesTheSleeperInSightWhenHerTimeRunsOutWhileTheGameIsMinimised) {
    // A shrimp keeps the water clean through the long nap.
    start(baby().with(key::AutoClean, 1).with(key::AutoCleanTime, 1440).with(key::currentEbi, 2));
    call(kPlainRoll);
    tap("sleepButton_off");
    minimiseFor(109min);
    wait(15s);
    tap("sleepButton_on");
    tap("sleepButton_off");
    minimiseFor(198min);
    wait(3s);
    EXPECT_FALSE(shown("YadikashiObj"));
    EXPECT_EQ(saved(key::isSleep), 1);
    EXPECT_TRUE(shown("player"));
    EXPECT_TRUE(shown("BabyObj"));
}

TEST_F(Babysitter, TheThiefLeavesALetterWhileThePlayerIsAwayAndTheBabyComesBackAlone) {
    start(baby().growth(30));
    call(kThiefRoll);
    wait(7s);
    minimiseFor(10min);
    // The second look comes after a restart, so the letter has to survive in the save and not
    // merely on the screen.
    for (int look = 0; look < 2; ++look) {
        wait(2s);
        EXPECT_TRUE(shown("Yokokujyo"));
        EXPECT_FALSE(shown("YadikashiObj"));
        EXPECT_FALSE(shown("player"));
        EXPECT_FALSE(audio.looping("loops/lullaby"));
        restart();
    }

    // Together with the ten minutes before, this makes 362 minutes, just past the 360 of the
    // thief's stay.
    leaveFor(352min);
    EXPECT_EQ(saved(key::isYokokujyo), 0);
    expectEverydayLife();
}

TEST_F(Babysitter, HandsBackACreatureThatGrowsUpInHerShellBeforeAnyEnemyComes) {
    start(hunted(2, babysat(100, baby().growth(389))));
    waitUntil([&] { return saved(key::isBabySitter) == 0; }, 65s);
    // Stops at whichever comes first, her departure or the enemy. Finding her gone right
    // afterwards shows that she left first.
    waitUntil([&] { return !shown("YadikashiObj") || saved(key::isEnemy) != 0; }, 12s);
    EXPECT_FALSE(shown("YadikashiObj"));
    waitUntilShown("EnemyObjList2", 3s);
    for (int i = 0; i < 15; ++i)
        tap("breakEnemyButton");
    expectEverydayLife();
}

TEST_F(Babysitter, AnAdultIsNeverLeftInTheShellOrWithTheThief) {
    for (const int outfit : {0, 2}) {
        SCOPED_TRACE(outfit);
        start(babysat(100, baby().growth(389)).with(key::ChangeItem, outfit));
        wait(64s);
        expectEverydayLife();

        // Both ways of being away take the same argument, so one loop can call either through a
        // pointer to member.
        for (const auto away : {&Babysitter::leaveFor, &Babysitter::minimiseFor}) {
            start(babysat(100, baby().growth(380)).with(key::ChangeItem, outfit));
            (this->*away)(30min);
            wait(3s);
            expectEverydayLife();
            // By the clock alone 70 of the 100 minutes would be left. Growing up ends the stay and
            // clears them.
            EXPECT_EQ(saved(key::BabySitterTime), 0);
        }
    }
}

TEST_F(Babysitter, ARestartOrAReloadFinishesHerWalk) {
    for (const bool reload : {false, true}) {
        const auto interrupt = [&] { reload ? reloadScene() : restart(); };
        start(baby());
        call(kPlainRoll);
        wait(2s);
        interrupt();
        wait(2s);
        expectInTheShell();

        // Her last minute ends a minute after the start, and she is a second into her walk home.
        start(babysat(1));
        wait(61s);
        EXPECT_TRUE(shown("YadikashiObj"));
        interrupt();
        expectEverydayLife("BabyObj");
    }
}

TEST_F(Babysitter, AStayThatRunsOutOnHerWayInLeavesTheBabyFree) {
    start(baby());
    call(kPlainRoll);
    wait(1s);
    // One second after the call she is still walking in, and 185 minutes outlast her 180.
    minimiseFor(185min);
    expectEverydayLife("BabyObj");
    EXPECT_TRUE(shown("BabySitterButtonObj_ON"));
    EXPECT_FALSE(shown("BabySitterButtonObj_OFF"));
}

TEST_F(Babysitter, TheEelsCountHerStayBeforeTheirLastWarning) {
    start(
        baby().hunger(20).with(key::IsChinnanago, 1).with(key::morqiName, "Mo").at(key::EnemyNotice_at, 24h));
    EXPECT_THAT(notifications.scheduled, testing::IsEmpty()) << "the baby starves within the hour";
    call(kPlainRoll);
    wait(1s);
    // Fed until her three hours are up, and for the baby's hour after that.
    ASSERT_EQ(notifications.scheduled.size(), 1U);
    // She keeps the baby fed for 180 minutes and its own hunger lasts 60 more, which makes 240.
    // The one warning is due an hour before that, at 180.
    EXPECT_EQ(roundedMinutes(notifications.scheduled[0].fireTime - clock.now()), 180);
    EXPECT_EQ(notifications.scheduled[0].text, "Mo is...");
}

TEST_F(Babysitter, DoesNotComeTwiceNorToAnAdult) {
    start(adult());
    call(kPlainRoll);
    EXPECT_EQ(saved(key::isBabySitter), 0);

    // A second call that got through would set the time to the 180 minutes of a plain roll, so an
    // unchanged 300 shows that it was ignored.
    start(babysat(300));
    call(kPlainRoll);
    EXPECT_EQ(saved(key::BabySitterTime), 300);
}

} // namespace
} // namespace morqi
