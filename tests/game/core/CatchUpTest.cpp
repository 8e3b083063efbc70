/*
 * Plays games that were left alone for a while and checks what the return credits: growth, hunger,
 * dirt and points, and whether the creature died meanwhile. The small functions at the top build a
 * Save with back-dated stamps, the fixture starts the game on it, and the stored counters are
 * compared with worked-out numbers. Later tests disturb the catch-up with kills, a reload, a tap
 * or an enemy. The MainLoop tests turn to the passes of the running game and to how much they
 * write.
 */
#include "game/core/GameManager.h"
#include "game/creature/hunger.h"
#include "harness/GameTest.h"
#include "harness/Kills.h"

namespace morqi {
namespace {

using testing::ElementsAre;

// The minutes are the time the shrimp has left, and an absence uses them up: 30 of them in an
// absence of 100 leave 70 minutes in which the water gets dirty.
Save withShrimp(const Save& save, int minutes) {
    return save.with(key::AutoClean, 1).with(key::AutoCleanTime, minutes);
}

// Her time brings hunger to 0 and holds it there, even if the save had some, so a baby starts
// hungering from nothing when she leaves.
Save babysat(const Save& save, int minutes) {
    return save.with(key::isBabySitter, 1).with(key::BabySitterTime, minutes);
}

Save wearing(const Save& save, int babyCostume) {
    return save.with(key::isBabyEquipment, 1).with(key::BabyEquipmentID, babyCostume);
}

/// The same game, last seen that long ago.
Save after(std::chrono::seconds absence, const Save& save) {
    // The shrimp has a stamp of its own, so both move together; otherwise its minutes and the
    // creature's would cover different spans. A negative absence puts the stamps ahead of the
    // clock.
    return save.at(key::Last_at, -absence).at(key::AutoCleanLast_at, -absence);
}

class Away : public GameTest {
protected:
    std::array<int, 4> counters() const {
        return {saved(key::GrowthPoint), saved(key::hungerPoint), saved(key::dirtPoint),
                saved(key::MorqiPoint)};
    }
    /// Stamps keep whole seconds, and a fraction would lengthen the absence.
    void setClockToAWholeSecond() { clock.set("2026-06-10T10:00:00+09:00"); }
    /// Up to the frame in which the next pass of the main loop begins its catch-up.
    void runIntoAPass() {
        // A changed stamp is the sign of a new pass, so the caller gets control back while that
        // pass is still under way.
        const std::string stamp = saved(key::Last_at);
        waitUntil([&] { return saved(key::Last_at) != stamp; });
    }
};

// The limits behind the numbers: a baby starves at hunger 60, an adult at 290, and an adult's
// water kills at dirt 240. Crediting stops at the minute of death, which also leaves no points. A
// minute survived awake pays 60 points.
TEST_F(Away, TheMinutesAreCreditedUntilABudgetRunsOut) {
    const std::string starved = "MorQi had no yum-yum and died.";
    const std::string poisoned = "MorQi died because the water was dirty.";
    // Both budgets are 190 minutes, 290 - 100 and 240 - 50, which makes the tie. With dirt 60 the
    // water has 180 minutes left and runs out first.
    const Save peckish = adult().hunger(100).dirt(50);
    // Adulthood comes at growth 390 and keeps hunger in proportion: after 20 minutes 30 of 60
    // becomes 145 of 290, and 40 more minutes make 185. With a babysitter for the first 8 minutes,
    // hunger reaches 12 of 60, becomes 58 and ends at 68.
    const Save nearlyGrown = baby().growth(370).hunger(10);
    // At 4320 the life is complete: hunger and points stay at 0, while dirt goes on counting, and
    // growth too unless the creature sleeps.
    const Save awaitingRebirth = adult().growth(4320).with(key::isReincarnation, 1);
    // An egg hatches at 30 and does not hunger, so an hour from growth 25 gives 60 dirt but 55
    // hunger. Less than a minute earns points alone; longer absences round to the nearest minute.
    const struct {
        const char* story;
        Save save;
        std::array<int, 4> growthHungerDirtPoints;
        std::string death;
    } cases[] = {
        {"adult survives", after(180min, peckish), {680, 280, 230, 10'800}},
        {"a tie goes to hunger", after(200min, peckish), {690, 290, 240, 0}, starved},
        {"water runs out first", after(185min, peckish.dirt(60)), {680, 280, 240, 0}, poisoned},
        {"a year", after(std::chrono::days(365), peckish), {690, 290, 240, 0}, starved},
        {"egg stays an egg", after(15min, egg()), {15, 0, 15, 900}},
        {"egg hatches", after(60min, egg().growth(25)), {85, 55, 60, 3600}},
        {"hatchling starves", after(100min, egg().growth(25)), {90, 60, 65, 0}, starved},
        {"baby grows up", after(60min, nearlyGrown), {430, 185, 60, 3600}},
        {"baby starves first", after(60min, nearlyGrown.hunger(45)), {385, 60, 15, 0}, starved},
        {"the sprout doubles the minutes, and their pay",
         after(10min, wearing(baby(), 3)),
         {120, 20, 20, 2400}},
        {"89 s are a minute", after(89s, adult()), {501, 1, 1, 60}},
        {"150 s are two, the even one", after(150s, adult()), {502, 2, 2, 120}},
        {"45 s are only points", after(45s, adult()), {500, 0, 0, 45}},
        {"and no baby grows up in them", after(45s, baby().growth(389).hunger(30)), {389, 30, 0, 45}},
        {"shrimp stays", after(100min, withShrimp(adult(), 480)), {600, 100, 0, 6000}},
        {"shrimp leaves", after(100min, withShrimp(adult(), 30)), {600, 100, 70, 6000}},
        {"babysitter stays", after(100min, babysat(baby(), 180)), {200, 0, 100, 6000}},
        {"babysitter leaves", after(100min, babysat(baby(), 70)), {200, 30, 100, 6000}},
        {"she leaves and it starves", after(200min, babysat(baby(), 70)), {230, 60, 130, 0}, starved},
        {"she leaves before it grows up", after(30min, babysat(nearlyGrown, 8)), {400, 68, 30, 1800}},
        {"the thief keeps it clean",
         after(300min, babysat(baby().growth(40), 360).with(key::isYokokujyo, 1)),
         {340, 0, 0, 18'000}},
        {"life ends", after(30min, adult().growth(4300).hunger(90)), {4330, 0, 30, 0}},
        {"the wait for the rebirth counts once", after(130min, awaitingRebirth), {4450, 0, 130, 0}},
        {"for a shrimp too", after(100min, withShrimp(awaitingRebirth, 70)), {4420, 0, 30, 0}},
        {"and in sleep", after(130min, awaitingRebirth.asleep()), {4320, 0, 130, 0}},
        {"sleep only soils the water", after(100min, peckish.asleep()), {500, 100, 150, 0}},
        {"a sleeper's shrimp leaves", after(45min, withShrimp(adult().asleep(), 30)), {500, 0, 15, 0}},
        {"a sleeper in foul water", after(200min, peckish.asleep()), {500, 100, 240, 0}, poisoned},
        {"points stop at the cap", after(10min, adult().points(99'999'990)), {510, 10, 10, 99'999'999}},
        {"and at nothing", after(-50s, adult().points(20)), {500, 0, 0, 0}},
    };
    for (const auto& [story, save, expected, death] : cases) {
        SCOPED_TRACE(story);
        setClockToAWholeSecond();
        start(save);
        // A case without a death leaves its string empty, which is also what a hidden game-over
        // panel yields here.
        EXPECT_EQ(shown("GameOverPanel") ? text("infoText") : "", death);
        close();
        EXPECT_EQ(counters(), expected);
    }
}

TEST_F(Away, HelpersWhoseTimeRanOutAreGone) {
    // The two helpers run down separately: 100 minutes use up the sitter's 70 and leave the shrimp
    // 125 - 100 = 25.
    start(after(100min, withShrimp(babysat(baby(), 70), 125)));
    wait(1s);
    EXPECT_EQ(text("AutoCleanText"), "残り 25分");
    EXPECT_TRUE(shown("ebiObject") && shown("BabyObj") && shown("BabySitterButtonObj_ON"));
    EXPECT_FALSE(shown("YadikashiObj"));

    // 175 - 50 leaves 125 minutes, so a further 130 outlast the sitter and the baby comes back
    // into view.
    start(after(50min, babysat(baby().asleep(), 175)));
    EXPECT_EQ(text("BabySitterText"), "残り 2時間 5分");
    EXPECT_FALSE(shown("BabyObj"));
    leaveFor(130min);
    EXPECT_TRUE(shown("BabyObj"));
    EXPECT_FALSE(shown("YadikashiObj"));

    // The sitter leaves after 10 minutes and the baby starves 60 minutes later. The death sets the
    // shrimp's time to 0 as well, although its 300 minutes were not used up.
    start(after(100min, withShrimp(babysat(baby().hunger(0), 10), 300)));
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_THAT((std::array{saved(key::AutoCleanTime), saved(key::BabySitterTime)}), ElementsAre(0, 0));
    EXPECT_FALSE(shown("player"));
}

TEST_F(Away, GrowingUpMeanwhileTakesTheSwimRingAlongAndHungerEndsFatness) {
    // The ring is costume 0 for a baby and equipment 7 for an adult, so growing up has to
    // translate the number.
    start(after(60min, wearing(baby().growth(370).hunger(10), 0).with(key::isFat, 1)));
    EXPECT_TRUE(shown("AdultObj"));
    EXPECT_EQ(saved(key::isEquipment), 1);
    EXPECT_EQ(saved(key::EquipmentID), 7);
    EXPECT_EQ(saved(key::isFat), 0);
}

TEST_F(Away, ABabyMinimisedInItsLastMinuteGrowsUpOnce) {
    // One minute is missing to 390 and to hunger 30. Growing up a second time would scale the
    // hunger again and miss the 155.
    start(baby().growth(389).hunger(29));
    minimiseFor(10min);
    wait(2s);
    EXPECT_FALSE(shown("GameOverPanel"));
    // Half the adult's gauge, nine minutes as an adult, and one from the minute counter.
    EXPECT_EQ(saved(key::hungerPoint), 155);
    EXPECT_EQ(saved(key::GrowthPoint), 400);
}

TEST_F(Away, AKillAtAnyFrameOfTheCatchUpLosesNothingAndCountsNothingTwice) {
    const Save survivor = after(100min, withShrimp(adult().hunger(50), 30));
    const Save doomed = after(200min, adult().hunger(100).dirt(50));
    for (const bool dies : {false, true}) {
        setClockToAWholeSecond();
        prepare(dies ? doomed : survivor);
        open();
        const std::vector<Remains> kills = killAtEveryFrame(*this, 30);
        ASSERT_GE(kills.size(), 2u);
        for (const Remains& remains : kills) {
            // Without this, the time the earlier runs took would be added to the absence.
            setClockToAWholeSecond();
            restartFrom(*this, remains);
            EXPECT_EQ(counters(), (dies ? std::array{690, 290, 240, 0} : std::array{600, 150, 70, 6000}));
            EXPECT_EQ(saved(key::NumberOfDeaths), dies ? 1 : 0);
        }
    }
}

TEST_F(Away, AReloadOrAFailedStepDoesNotCutTheCatchUpShort) {
    prepare(after(100min, adult()));
    open();
    scene().reload();
    frames(15);
    close();
    EXPECT_EQ(counters(), (std::array{600, 100, 100, 6000}));

    setClockToAWholeSecond();
    prepare(after(100min, adult()));
    open();
    // An empty slider makes a step of the catch-up fail; the failure must be reported, yet the
    // full 100 minutes must still be credited.
    component<hunger>().hungerSlider = {};
    frames(15);
    EXPECT_FALSE(takeProblems().empty());
    close();
    EXPECT_EQ(counters(), (std::array{600, 100, 100, 6000}));
}

TEST_F(Away, AnAbsenceThatBeginsDuringACatchUpIsCreditedAfterIt) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed);
        start(adult());
        runIntoAPass();
        frames(1);
        // Clock and engine jump together, one frame into the pass. The 100 minutes must be added
        // once to those of the unfinished pass, even if the game is killed right after.
        clock.pass(100min);
        engine().step(100min);
        if (killed)
            restart();
        wait(2s);
        // One more, from the minute counters that ran out meanwhile.
        EXPECT_EQ(saved(key::GrowthPoint), 601);
        EXPECT_EQ(saved(key::hungerPoint), 101);
    }
}

// The absence is not yet credited when the tap changes the state, so it must be counted in the
// state the creature was left in: 100 hunger if awake, none if asleep.
TEST_F(Away, ATapOnTheSleepButtonBeforeTheNextPassDoesNotChangeHowTheAbsenceWasSpent) {
    for (const bool asleep : {false, true}) {
        SCOPED_TRACE(asleep);
        start(asleep ? adult().asleep() : adult());
        clock.pass(100min);
        tap(asleep ? "sleepButton_on" : "sleepButton_off");
        wait(2s);
        EXPECT_EQ(shown("nightImage"), !asleep);
        EXPECT_EQ(saved(key::hungerPoint), asleep ? 0 : 100);
        EXPECT_EQ(saved(key::dirtPoint), 100);
    }
}

TEST_F(Away, AnEnemyThatFellDueAttacksOnceTheAbsenceIsSaved) {
    // Scheduled enemy 2 appears as 3 in isEnemy, where 0 stands for no enemy.
    const Save due = after(100min, adult()).at(key::EnemyNotice_at, -10min).with(key::ScheduledEnemyID, 2);
    prepare(due);
    open();
    waitUntil([&] { return saved(key::isEnemy) == 3; }, 1s);
    close();
    EXPECT_EQ(counters(), (std::array{600, 100, 100, 6000}));
    EXPECT_EQ(saved(key::isEnemy), 3);

    // The same enemy is just as due, but with this shrimp in the tank it does not attack.
    start(withShrimp(due, 240).with(key::currentEbi, 3));
    EXPECT_EQ(saved(key::isEnemy), 0);
}

TEST_F(Away, DaylightSavingAndTravelAreNoJumpInTime) {
    // Travel changes the offset, not the moment, so just the two absences of 10 minutes count and
    // 500 becomes 520.
    start(adult());
    clock.travelTo(-8h);
    wait(2s);
    clock.travelTo(-7h);
    leaveFor(10min);
    clock.travelTo(-8h);
    leaveFor(10min);
    EXPECT_FALSE(shown("GameOverPanel"));
    EXPECT_EQ(saved(key::GrowthPoint), 520);
    EXPECT_THAT(saved(key::Last_at), testing::EndsWith("-08:00"));
}

using MainLoop = Away;

// MainLoop is the same fixture under a second name, which gives these tests their own suite. One
// minute takes the dirt from 89 to 90, where the dirty-water picture is half opaque.
TEST_F(MainLoop, AMinuteOfPlayCountsOnceAndMurkiesTheWater) {
    start(adult().dirt(89));
    wait(62s);
    EXPECT_THAT(counters(), ElementsAre(501, 1, 90, testing::AllOf(testing::Ge(61), testing::Le(124))));
    EXPECT_EQ(text("MorqiPointText"), "MP:" + std::to_string(saved(key::MorqiPoint)));
    EXPECT_FLOAT_EQ(Image(object("dirtWaterImage")).opacity(), 0.5f);
}

TEST_F(MainLoop, AQuietSecondWritesTheStampAndThePointsInTwoCommits) {
    start(withShrimp(adult(), 300));
    wait(2s);
    for (int second = 0; second < 16; ++second) {
        // The store keeps running totals, so a second's cost is the difference between two
        // readings.
        const Store::Statistics before = store().statistics();
        wait(1s);
        EXPECT_LE(store().statistics().commits - before.commits, 2);
        EXPECT_LE(store().statistics().keysWritten - before.keysWritten,
                  3); // the third is a turn of the swim
    }
}

TEST_F(MainLoop, ADeadCreatureWritesNothingButTheStamp) {
    // Ten hours far outlast a baby's hunger, so play begins with a dead creature. Ten keys in ten
    // seconds leave room for one stamp a second.
    start(after(10h, wearing(baby(), 3).with(key::IsChinnanago, 1)));
    wait(6s);
    for (const bool isAsked : {false, true}) {
        if (isAsked)
            tap("startOverButton");
        const Store::Statistics before = store().statistics();
        wait(10s);
        EXPECT_LE(store().statistics().keysWritten - before.keysWritten, 10) << isAsked;
    }
}

TEST_F(MainLoop, ANewDayBeginsANewPictureAtMidnightUnlessTheCreatureSleeps) {
    const IntKey score{"artworkMarch_Score"};
    const IntKey picture{"artworkMarch_Picture"};
    const Save finished = adult().with(key::isMarchEquipment, 1).with(score, 45).with(picture, 4);
    for (const bool asleep : {false, true}) {
        SCOPED_TRACE(asleep);
        // The previous round left the clock past midnight, so it is set again. Of the 22 minutes
        // 12 fall on the new day, which is the new picture's score; a sleeper loses the finished
        // picture but begins none.
        clock.set("2025-03-10T23:50:00+09:00");
        start(asleep ? finished.asleep() : finished);
        minimiseFor(22min);
        EXPECT_EQ(saved(score), asleep ? 0 : 12);
        EXPECT_EQ(saved(picture), asleep ? 0 : 1);
    }
}

TEST_F(MainLoop, TheJingleRingsAfterAnAbsenceFromTheLitDeep) {
    const Save armed = adult().with(key::isEquipment, 1).with(key::EquipmentID, 4).with(key::ThemeID, 2);
    start(armed);
    // Armed after the start, so that two seconds of play can show that it stays silent until an
    // absence.
    store().set(key::isJaraFlg, jingle::kArmed);
    wait(2s);
    EXPECT_EQ(saved(key::isJara), 0);
    minimiseFor(5s);
    EXPECT_EQ(saved(key::isJara), 1);

    start(armed.with(key::isJaraFlg, jingle::kArmed).with(key::ThemeID, 0));
    EXPECT_EQ(saved(key::isJara), 0);
    EXPECT_EQ(saved(key::isJaraFlg), jingle::kReady);
}

} // namespace
} // namespace morqi
