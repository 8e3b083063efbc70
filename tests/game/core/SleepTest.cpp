/*
 * Plays sleep through the running game: the light switch, how long the creature may sleep, the
 * illnesses that sleep cures, and the ghosts of the dead. The tests start from a built save, tap
 * the switch and let time pass with the game left, minimised or restarted, then judge by what is
 * visible and what was saved.
 */
#include "harness/GameTest.h"

#include <QQuickItem>

namespace morqi {
namespace {

class Sleep : public GameTest {
protected:
    /// A long sleep would foul the water first.
    static Save cleaned(const Save& save) {
        return save.with(key::AutoClean, 1).with(key::AutoCleanTime, 1440);
    }

    long ghosts() {
        wait(500ms);
        return std::ranges::count_if(object("GhostParent").item().childItems(), &QQuickItem::isVisible);
    }
};

TEST_F(Sleep, TheLightsGoOutUntilThePlayerWakesIt) {
    start(adult().hunger(20).points(7));
    tap("sleepButton_off");
    wait(1s);
    const int points = saved(key::MorqiPoint);
    leaveFor(2h);
    EXPECT_TRUE(shown("nightImage"));
    EXPECT_FALSE(tryTap("tab1"));
    EXPECT_EQ(saved(key::hungerPoint), 20);
    EXPECT_EQ(saved(key::MorqiPoint), points);

    tap("sleepButton_on");
    EXPECT_FALSE(shown("nightImage"));
    leaveFor(10min);
    // Ten minutes awake add ten to hungerPoint, where two hours asleep added nothing.
    EXPECT_EQ(saved(key::hungerPoint), 30);
}

TEST_F(Sleep, ThirteenHoursAreSafeHoweverOftenTheGameIsOpened) {
    start(cleaned(adult()).at(key::AutoCleanLast_at, -48h));
    tap("sleepButton_off");
    // 400 and 380 minutes make 780, exactly thirteen hours. Opening the game in between must not
    // restart the count, so a single further minute is fatal.
    leaveFor(400min);
    leaveFor(380min);
    EXPECT_FALSE(shown("GameOverPanel"));
    leaveFor(1min);
    EXPECT_EQ(text("infoText"), "MorQi slept too much and died.");

    // With isNightEquipment set, the creature outlives the limit: 790 minutes are ten more than
    // 780.
    start(cleaned(adult().asleep()).with(key::isNightEquipment, 1));
    leaveFor(790min);
    EXPECT_FALSE(shown("GameOverPanel"));
}

TEST_F(Sleep, ThreeHoursCureAFeverAndDarkCirclesWithTheGameClosed) {
    start(adult().with(key::isHeat, 1).with(key::isKuma, 1).at(key::Kuma_Last_at, -48h));
    tap("sleepButton_off");
    leaveFor(179min);
    EXPECT_EQ(saved(key::isHeat), 1);
    EXPECT_EQ(saved(key::isKuma), 1);
    leaveFor(2min);
    EXPECT_EQ(saved(key::isHeat), 0);
    EXPECT_EQ(saved(key::isKuma), 0);
}

TEST_F(Sleep, GhostsComeOnceAndLeaveInTheMorning) {
    start(adult().with(key::NumberOfDeaths, 3).with(key::NumberOfDeaths_adult, 3));
    // Compared as a difference, so children of GhostParent that are visible by day do not count.
    const long awake = ghosts();
    tap("sleepButton_off");
    EXPECT_EQ(ghosts() - awake, 3);
    minimiseFor(5min);
    EXPECT_EQ(ghosts() - awake, 3);
    restart();
    EXPECT_EQ(ghosts() - awake, 3);
    tap("sleepButton_on");
    EXPECT_EQ(ghosts(), awake);
}

} // namespace
} // namespace morqi
