/*
 * Sends enemies into the tank and checks the fight, the reward, the illness and the return to
 * everyday life. Most tests start from hunted, let awaitEnemy see the enemy arrive, and drive it
 * off with chase for an exact number of taps or repel for a full defeat. Reward and cleared state
 * come a while after the last blow, so the tests wait before reading them. The rest cover what
 * delays an attack and what cuts one short: sleep, a guard, a death, a restart or a reload.
 */
#include "game/creature/Disease.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/tank/EbiManager.h"
#include "harness/CompanyTest.h"

namespace morqi {
namespace {

class Attack : public CompanyTest {
protected:
    static std::string body(int kind) { return "EnemyObjList" + std::to_string(kind); }

    void awaitEnemy(int kind) {
        waitUntilShown(body(kind), 5s);
        wait(0.2s);
    }
    void chase(int taps) {
        for (int i = 0; i < taps; ++i)
            tap("breakEnemyButton");
    }
    void repel() {
        // Twenty is the highest number that any of the four kinds needs, so it is enough for each.
        chase(20);
        waitUntil([&] { return saved(key::isEnemy) == 0; }, 3s);
        frames(3);
    }
};

TEST_F(Attack, EachEnemyTakesItsOwnNumberOfTapsAndPaysItsOwnReward) {
    struct Case {
        int kind, taps, reward, illness;
    };
    dice.always(100, 0); // every illness that can be caught is caught
    for (const auto [kind, taps, reward, illness] :
         {Case{0, 10, 1000, heat::kFever}, {1, 20, 3000, heat::kChill}, {2, 15, 2000, 0}, {3, 10, 1500, 0}}) {
        SCOPED_TRACE(kind);
        start(hunted(kind));
        awaitEnemy(kind);
        EXPECT_EQ(saved(key::isEnemy), kind + 1);
        EXPECT_FALSE(shown("AdultObj"));
        EXPECT_FALSE(shown("tab1"));
        EXPECT_TRUE(audio.looping("music/battle"));

        // The enemy itself and the button count alike.
        tap(body(kind));
        // With the tap on the body this makes one fewer than needed: 1 + 8 = 9 of 10 for kind 0.
        // The enemy must still be there three seconds later.
        chase(taps - 2);
        wait(3s);
        EXPECT_TRUE(shown(body(kind)));

        const int points = saved(key::MorqiPoint);
        chase(3); // the last two are too many
        wait(3s);
        EXPECT_EQ(saved(key::isEnemy), 0);
        EXPECT_EQ(saved(key::BleakEnemy.at(kind)), 1);
        // Points are also earned during the three seconds, so a few more than the reward are
        // allowed. A reward paid twice would be far outside.
        EXPECT_THAT(saved(key::MorqiPoint) - points - reward,
                    testing::AllOf(testing::Ge(0), testing::Lt(20)));
        EXPECT_EQ(saved(key::isHeat), illness);
        EXPECT_GT(*LocalTime::parse(saved(key::EnemyNotice_at)), clock.now());
        EXPECT_TRUE(shown("ToyOffButton"));
        expectEverydayLife();
    }
}

TEST_F(Attack, TheLastBlowsOpenNoTabThatTheButtonUncovers) {
    start(hunted(0));
    awaitEnemy(0);
    chase(10);
    // Once the button is gone the tab beneath it can be hit, but it stays deaf for up to a second
    // so that a blow too many does not open a panel.
    waitUntil([&] { return !shown("breakEnemyButton"); }, 5s);
    EXPECT_FALSE(tryTap("tab2"));
    EXPECT_FALSE(shown("panel2"));
    wait(1s);
    EXPECT_TRUE(tryTap("tab2"));
    EXPECT_TRUE(shown("panel2"));
}

TEST_F(Attack, ARewardStopsAtThePointsCap) {
    // 99,999,000 and the reward of 3000 would pass the cap, so the total stops at 99,999,999.
    start(hunted(1, adult().points(99'999'000)));
    awaitEnemy(1);
    repel();
    EXPECT_EQ(text("MorqiPointText"), "MP:99999999");
    EXPECT_EQ(saved(key::MorqiPoint), 99'999'999);
}

TEST_F(Attack, WaitsUntilTheBabyHasGrownUp) {
    start(hunted(2, baby().growth(389)));
    // After 55 seconds the creature is still 389 minutes old. The next wait crosses the tick to
    // 390, and the enemy that was due comes in.
    wait(55s);
    EXPECT_EQ(saved(key::isEnemy), 0);
    wait(8s);
    EXPECT_EQ(saved(key::isEnemy), 3);
}

TEST_F(Attack, IsPutOffBySleepAndByAGuardingShrimp) {
    const Save guarded =
        adult().with(key::AutoClean, 1).with(key::AutoCleanTime, 200).with(key::currentEbi, shrimp::kGiant);
    for (const Save& save : {adult().asleep(), guarded}) {
        // The notice falls due after 20 seconds, so the minute tick finds it overdue and must move
        // it into the future instead of attacking.
        start(save.at(key::EnemyNotice_at, 20s));
        wait(62s);
        EXPECT_EQ(saved(key::isEnemy), 0);
        EXPECT_GT(*LocalTime::parse(saved(key::EnemyNotice_at)), clock.now());
    }
}

TEST_F(Attack, TheMinuteTickSparesALifeThatTheDelayWouldHaveEnded) {
    // At 4300 minutes, a delay of 19 stops one short of the final 4320 and the enemy still comes;
    // a delay of 20 reaches it and none does.
    for (const auto& [late, isEnemy] : {std::pair{40s, 1}, {19min, 1}, {20min, 0}}) {
        start(adult().growth(4300));
        store().set(key::EnemyNotice_at, (clock.now() - late).text());
        component<LotteryEnemy>().AdvanceOneMinute();
        EXPECT_EQ(saved(key::isEnemy), isEnemy) << late.count();
    }
}

TEST_F(Attack, ASunbatherInAugustIsBurntAndSoIsEveryLaterEnemy) {
    clock.set("2026-08-10T10:00:00+09:00");
    start(hunted(2).with(key::isEquipment, 1).with(key::EquipmentID, 14));
    awaitEnemy(2);
    EXPECT_EQ(saved(key::isEquipment), 0);
    EXPECT_EQ(parameter(body(2), "hiyake"), 30);
    repel();
    EXPECT_EQ(parameter("AdultObj", "hiyake"), 30);
    EXPECT_EQ(saved(key::EquipmentID), 0);

    // The costume is gone by now, so the second enemy's burn must come from what was kept of the
    // first.
    component<LotteryEnemy>().Void_AppearanceEnemyCoroutine(3);
    awaitEnemy(3);
    EXPECT_EQ(parameter(body(3), "hiyake"), 30);
}

TEST_F(Attack, AMealThatItBreaksIntoIsEatenAfterwards) {
    // Half a second in, the food is still falling; 3.9 seconds is just before it lands.
    for (const Seconds intoTheMeal : {0.5s, 3.9s}) {
        start(adult().hunger(100));
        tap("tab1");
        tap("foodChoice0");
        tap("eatButton");
        wait(intoTheMeal);
        component<LotteryEnemy>().Void_AppearanceEnemyCoroutine(2);
        wait(10s);
        EXPECT_EQ(saved(key::EatFood[0]), 0);

        repel();
        waitUntil([&] { return saved(key::EatFood[0]) == 1; });
        expectEverydayLife();
    }
}

TEST_F(Attack, ADeathClearsTheTankEvenInTheMiddleOfTheRepel) {
    // Ten taps are the full count for kind 3, so the second round dies while the enemy is already
    // being driven off.
    for (const int taps : {0, 10}) {
        start(hunted(3));
        awaitEnemy(3);
        chase(taps);
        // Setting the clock back ten minutes is what kills the creature here.
        clock.shift(-10min);
        waitUntil([&] { return saved(key::isDead) == 1; }, 3s);
        wait(5s);
        EXPECT_EQ(saved(key::isEnemy), 0);
        for (const char* gone : {"EnemyObjList3", "AdultObj", "enemyPanelObj_List0", "enemyPanelObj_List1"})
            EXPECT_FALSE(shown(gone)) << gone;
        EXPECT_FALSE(audio.looping("music/battle"));
        EXPECT_TRUE(shown("GameOverPanel"));
    }
}

TEST_F(Attack, OutlastsARestartAndAReloadUntilItsRewardIsPaid) {
    start(hunted(2));
    awaitEnemy(2);
    // One blow short of the fifteen that kind 2 takes, so the enemy is undefeated at the restart.
    chase(14);
    restart();
    awaitEnemy(2);
    chase(15);
    // All the blows are struck, but a second later the reward has not been paid. The reload
    // therefore brings the enemy back, and BleakEnemy must still be 0.
    wait(1s);
    reloadScene();
    awaitEnemy(2);
    EXPECT_EQ(saved(key::BleakEnemy[2]), 0);

    repel();
    EXPECT_EQ(saved(key::BleakEnemy[2]), 1);
    expectEverydayLife();
}

} // namespace
} // namespace morqi
