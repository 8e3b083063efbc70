/*
 * Follows the creature's position, facing and head movements frame by frame or from one turn to
 * the next. untilItTurns is the main measure: it gives the length of a leg and stops the test
 * exactly at an end point, where place can be compared with the scene's markers. Illness, sleep,
 * meals, age and costume each alter the path, and the Looking tests cover taps and head shakes.
 */
#include "game/costume/Equipment.h"
#include "game/creature/Mornaquid.h"
#include "harness/GameTest.h"
#include "harness/Meals.h"

namespace morqi {
namespace {

class Swimming : public GameTest {
protected:
    Vec2 place() const { return object("player").position(); }
    // The picture faces left at a positive scale, so a mirrored one faces right.
    bool facesLeft() const { return object("player").scale().x > 0; }
    Seconds untilItTurns() {
        // The facing is noted when the call is made, so the wait ends at the next flip and returns
        // the time it took.
        return waitUntil([this, before = facesLeft()] { return facesLeft() != before; });
    }
};

using Looking = GameTest;

TEST_F(Swimming, AFeverHurriesEachLegAndAChillSlowsIt) {
    for (const auto& [isHeat, seconds] : {std::pair{0, 7}, {1, 2}, {2, 20}}) {
        start(adult().with(key::isHeat, isHeat));
        // The creature starts somewhere within a leg, so the first turn is thrown away and the
        // second call times a whole one.
        untilItTurns();
        EXPECT_NEAR(untilItTurns().count(), seconds, 0.05);
        // It has just turned, so facing left means that it stands at the right end.
        const char* end = facesLeft() ? "MovePosition_right0" : "MovePosition_left0";
        EXPECT_NEAR(place().x, object(end).position().x, 0.05);
        EXPECT_EQ(saved(key::reverse), facesLeft() ? 0 : 1);
    }
}

TEST_F(Swimming, ItNeverSwimsBackwardsNorJumpsThroughItsMeals) {
    start(adult().hunger(200));
    for (int meal = 0; meal < 3; ++meal) {
        serve(*this, 0);
        for (int frame = 0; frame < 1500; ++frame) {
            const Vec2 from = place();
            frames(1);
            const Vec2 step = place() - from;
            ASSERT_LT(std::hypot(step.x, step.y), 0.05);
            // Facing left, x must not grow, and facing right it must not shrink; the small
            // allowance is for rounding.
            ASSERT_LE(facesLeft() ? step.x : -step.x, 0.001);
        }
    }
    EXPECT_EQ(saved(key::EatFood[0]), 3);
}

TEST_F(Swimming, ASecondLoopLeavesTheCreatureToTheFirst) {
    start(adult());
    wait(3s);
    // Asks for a second swimming loop while the first is running. Were both to move the creature,
    // the leg would not keep its seven seconds.
    component<Mornaquid>().stopMove(false);
    untilItTurns();
    EXPECT_NEAR(untilItTurns().count(), 7, 0.05);
}

TEST_F(Swimming, ASleeperSinksLegByLegAndStartsAgainFromTheTop) {
    start(adult().asleep());
    // Each leg ends 0.2 lower than the one before. After 1.8 the next is back at the top, and 0.2
    // shows that the descent begins anew.
    for (const double depth : {0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 1.4, 1.6, 1.8, 0.0, 0.2}) {
        untilItTurns();
        const char* end = facesLeft() ? "MovePosition_right0" : "MovePosition_left0";
        EXPECT_NEAR(object(end).position().y - place().y, depth, 0.02);
    }
}

TEST_F(Swimming, AnIllSleeperLiesOnTheSandUntilItWakes) {
    start(adult().with(key::isHeat, 1));
    tap("sleepButton_off");
    wait(5s);
    const Vec2 bed = place();
    EXPECT_NEAR(bed.y, object("ricePoint").position().y, 0.01);
    wait(10s);
    EXPECT_EQ(place(), bed);
    tap("sleepButton_on");
    wait(5s);
    EXPECT_GT(place().y, bed.y + 1);
}

TEST_F(Swimming, AnIllSleeperThatWasWokenOnItsWayDownStillFindsTheSandNextTime) {
    start(adult().with(key::isHeat, 1));
    tap("sleepButton_off");
    // One turn into the descent it is woken. Nothing left over from the broken descent may keep
    // the second one from reaching the sand.
    untilItTurns();
    tap("sleepButton_on");
    wait(6s);
    tap("sleepButton_off");
    wait(5s);
    EXPECT_NEAR(place().y, object("ricePoint").position().y, 0.01);
}

TEST_F(Swimming, AnEggOnlyBobsAndAnAprilAdultHops) {
    const auto countRises = [this](int frameCount) {
        int rises = 0;
        bool wasRising = false;
        for (int frame = 0; frame < frameCount; ++frame) {
            const float from = place().y;
            frames(1);
            const bool rising = place().y > from;
            // Counts where a climb begins, not the frames spent climbing.
            rises += rising && !wasRising;
            wasRising = rising;
        }
        return rises;
    };
    start(egg());
    EXPECT_EQ(countRises(7 * 60), 4);
    EXPECT_EQ(place().x, 0);

    clock.set("2025-04-10T12:00:00+09:00");
    start(adult().with(key::EquipmentID, costume::kMonthPiece));
    waitUntil([&] {
        // April's piece would come off at the next display.
        component<Equipment>().isEquipment = true;
        return facesLeft();
    });
    // 400 frames stay inside the leg of about 420 that began at the turn, so the turn at its end
    // cannot disturb the count.
    EXPECT_EQ(countRises(400), 7);
}

TEST_F(Looking, ATapTurnsItsHeadAndEveryThirdAnnoysIt) {
    start(adult());
    for (int turn = 1; turn <= 4; ++turn) {
        tap("creatureTap");
        wait(1s);
        tap("creatureTap"); // ignored, and not counted
        EXPECT_EQ(parameter("AdultObj", "kottiminna"), Parameter::kShown);
        wait(2.5s);
        EXPECT_EQ(parameter("AdultObj", "kottiminna"), Parameter::kHidden);
        // Were the second taps counted, the third would fall in round 2. Round 4 shows that the
        // count starts over after the annoyance.
        EXPECT_EQ(parameter("AdultObj", "iyanakao") > 0, turn == 3) << turn;
        wait(3.5s);
    }
}

TEST_F(Looking, ASleeperIgnoresATap) {
    start(baby().asleep());
    tap("creatureTap");
    wait(1s);
    EXPECT_EQ(parameter("BabyObj", "kottiminna"), Parameter::kHidden);
}

TEST_F(Looking, AHeadShakeGoesRoundTwiceAndEndsWhereItBegan) {
    start(adult());
    component<Mornaquid>().NoNoMotion();
    // Each wait goes on from where the last one stopped, so the swings must come in this order,
    // two to either side.
    for (const float end : {30, -30, 30, -30}) {
        EXPECT_EQ(parameter("AdultObj", "iyanakao"), Parameter::kShown);
        waitUntil([&] { return parameter("AdultObj", "kottiminna") == end; }, 1s);
    }
    wait(1s);
    EXPECT_EQ(parameter("AdultObj", "kottiminna"), Parameter::kHidden);
    EXPECT_EQ(parameter("AdultObj", "iyanakao"), Parameter::kHidden);
}

} // namespace
} // namespace morqi
