/*
 * Checks when a creature's death is foretold and how the eel guard's alerts, buttons and animation
 * keep in step with the save. The Forecast tests pass plain numbers to functions; the EelSecurity
 * tests start a game from a Save, move the clock and read back the scheduled notifications and the
 * saved enemy time. Rolls are pinned through dice where an expected minute depends on them. The
 * last warning is due one hour before the creature would die.
 */
#include "harness/GameTest.h"

#include "game/core/Numbers.h"
#include "game/core/Tables.h"
#include "game/notice/Forecast.h"
#include "game/notice/LocalNotificationManager.h"

namespace morqi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Dirt kills at 240, so an egg with 40 has 200 minutes; a shrimp holds dirt back while it stays:
// 100 + 240 - 10 = 330. A baby starves at hunger 60, and a sitter delays that: 180 + 60 - 15 =
// 225. Adulthood begins at growth 390. From 380 with hunger 50 both marks fall on minute 10 and
// the baby lives on; with 51 it dies at minute 9.
TEST(Forecast, NeglectKillsByHungerOrByWaterWhicheverComesFirst) {
    const struct {
        const char* who;
        forecast::Needs needs;
        int minutes;
    } cases[]{
        {"an egg, by water", {.growth = 5, .dirt = 40}, 200},
        {"an adult, by hunger", {.growth = 400, .hunger = 200}, 90},
        {"an adult with a shrimp", {.growth = 1700, .dirt = 10, .shrimpStay = 100}, 330},
        {"a baby", {.growth = 100, .hunger = 15, .babysitterStay = -5}, 45},
        {"a baby with a sitter", {.growth = 100, .hunger = 15, .babysitterStay = 180}, 225},
        {"a baby that grows up just in time", {.growth = 380, .hunger = 50, .shrimpStay = 480}, 300},
        {"a baby that just does not", {.growth = 380, .hunger = 51, .shrimpStay = 480}, 9},
    };
    for (const auto& [who, needs, minutes] : cases)
        EXPECT_EQ(forecast::secondsUntilNeglectKills(needs), minutes * 60) << who;
    // Extreme needs must come out as a time already past, not wrap round to a positive one.
    EXPECT_LT(forecast::secondsUntilNeglectKills({.hunger = INT_MAX, .dirt = INT_MIN}), 0);
}

// Times are in seconds, and the warning falls 3600 before death: 4600 - 3600 = 1000. An enemy due
// at 999 is announced, with the shield's alert 50 later at 1049; one due at 1000 is not.
TEST(Forecast, AnEnemyIsAnnouncedOnlyIfItComesBeforeTheLastWarning) {
    EXPECT_THAT(forecast::plan({999, 4600, 50, true}).delays, ElementsAre(999, 1049, 1000));
    // With the flag off, the middle delay is 0 rather than missing, so the warning stays third.
    EXPECT_THAT(forecast::plan({-20, 4600, 50, false}).delays, ElementsAre(-20, 0, 1000));
    EXPECT_THAT(forecast::plan({1000, 4600, 50, true}).delays, ElementsAre(1000));
    // A death at 3601 still leaves one second for the warning; at 3600 there is nothing left to
    // plan.
    EXPECT_THAT(forecast::plan({1000, 3601}).delays, ElementsAre(1));
    EXPECT_THAT(forecast::plan({1000, 3600}).delays, IsEmpty());
}

class EelSecurity : public GameTest {
protected:
    using Alerts = std::vector<std::pair<int, std::string>>;

    /// The first enemy, which takes two hours to kill, is due in half an hour.
    static Save guarded(const Save& save = adult()) {
        return save.with(key::IsChinnanago, 1).with(key::morqiName, "Mo").at(key::EnemyNotice_at, 30min);
    }
    // A costume counts only while isEquipment is set; the case "taken off" keeps the ID, clears
    // the flag and gets the bare alerts.
    static Save wearing(int costume) {
        return guarded().with(key::isEquipment, 1).with(key::EquipmentID, costume);
    }

    /// Minutes from now, and the text.
    Alerts alerts() const {
        Alerts pending;
        for (const Notification& alert : notifications.scheduled)
            pending.emplace_back(roundedMinutes(alert.fireTime - clock.now()), alert.text);
        return pending;
    }
    int minutesUntilEnemy() const {
        // The save must hold a readable time here, as the parsed value is dereferenced directly.
        return roundedMinutes(*LocalTime::parse(saved(key::EnemyNotice_at)) - clock.now());
    }
    float eel(std::string_view name) const { return parameter("ChinnanagoObj", name); }
};

// A bare creature meets the enemy at 30 and dies at 150, hence the warning at 90. The quick enemy
// comes at 50 and kills at 80, so its warning at 20 comes first and the danger goes unannounced.
// Hunger 210 leaves 290 - 210 = 80 minutes, a warning at 20; 240 leaves 50, too few for one. Dirt
// ends life after 240 minutes in any case, which caps the warning at 180.
TEST_F(EelSecurity, AlertsFollowTheCreaturesState) {
    const std::string danger = "Danger is approaching Mo!", shield = "Mo's shield has been stripped away!",
                      warning = "Mo is...";
    // Read from the table, so that a rebalanced scarf does not break the expected times.
    const int scarf = Tables::load().equipment[Family::Normal].at(3).defence;
    const struct {
        const char* what;
        Save save;
        Alerts expected;
    } cases[]{
        {"bare", guarded(), {{30, danger}, {90, warning}}},
        {"a quick enemy",
         guarded().with(key::ScheduledEnemyID, 1).at(key::EnemyNotice_at, 50min),
         {{20, warning}}},
        {"a scarf", wearing(3), {{30, danger}, {30 + scarf, shield}, {std::min(90 + scarf, 180), warning}}},
        {"a costume that wins by itself", wearing(6), {{30, danger}, {180, warning}}},
        {"the same, taken off", wearing(6).with(key::isEquipment, 0), {{30, danger}, {90, warning}}},
        {"hungry", guarded().hunger(210), {{20, warning}}},
        {"too hungry to warn", guarded().hunger(240), {}},
        {"asleep", guarded().asleep(), {}},
        {"at the end of life", guarded().growth(4320), {}},
        {"unguarded", guarded().with(key::IsChinnanago, 0), {}},
        {"a wild enemy kind", guarded().with(key::ScheduledEnemyID, -7), {{30, danger}, {90, warning}}},
    };
    for (const auto& [what, save, expected] : cases) {
        start(save);
        EXPECT_EQ(alerts(), expected) << what;
    }

    device.spoken = Language::Japanese;
    // The name is itself a placeholder: it must be inserted as it stands and not be filled in
    // again.
    start(guarded().with(key::morqiName, "{0}"));
    EXPECT_EQ(notifications.scheduled.at(0).title, "アナゴセキュリティ");
    EXPECT_EQ(notifications.scheduled.at(0).text, "{0}にキケンがせまっています！");
    EXPECT_EQ(notifications.channels.at(notifications.scheduled.at(0).channel).importance, 4);
}

// The wait is 30 minutes plus the roll of 90, here 45, plus a grace. The grace lasts until growth
// 390 (300 for a baby of 90), or for the stay of a shrimp of kind 3; kind 2 gives none.
TEST_F(EelSecurity, TheNextEnemyWaitsForAdulthoodAndForAGuardingShrimp) {
    const auto withShrimp = [](int kind) {
        return adult().with(key::AutoClean, 1).with(key::AutoCleanTime, 200).with(key::currentEbi, kind);
    };
    dice.always(90, 15);
    start(egg().with(key::EnemyNotice_at, ""));
    EXPECT_EQ(minutesUntilEnemy(), 45 + 390) << "the first start draws one";
    for (const auto& [save, grace] :
         {std::pair{adult(), 0}, {baby().growth(90), 300}, {withShrimp(3), 200}, {withShrimp(2), 0}}) {
        start(save);
        component<LocalNotificationManager>().SetUntilEnemy();
        EXPECT_EQ(minutesUntilEnemy(), 45 + grace);
    }

    std::vector<int> kinds;
    // Goes through the ten faces once, so the list shows the odds: kind 0 has four, kind 2 one,
    // kind 1 two and kind 3 three.
    for (std::uint32_t face = 0; face < 10; ++face) {
        dice.next(10, {face});
        component<LocalNotificationManager>().SetUntilEnemy();
        kinds.push_back(saved(key::ScheduledEnemyID));
    }
    EXPECT_THAT(kinds, ElementsAre(0, 0, 0, 0, 2, 1, 1, 3, 3, 3));
}

TEST_F(EelSecurity, HiredEelsRiseInTurnAndLeaveWhenTheEnemyComes) {
    dice.always(90, 0);
    // Face 0 gives the slow kind 0. A kind 1 enemy due in 30 minutes would kill at 60, leaving no
    // time for a warning and so no alert to read below.
    dice.always(10, 0);
    start(adult());
    const Vec2 burrow = object("ChinnanagoObj").position();
    tap("ChinnanagoButtonObj_ON");
    tap("callEelsButton");
    watchFilm();
    EXPECT_FALSE(shown("panel23"));
    EXPECT_TRUE(shown("ChinnanagoButtonObj_OFF"));
    EXPECT_EQ(alerts().at(0).first, 30);

    // Caught in the middle of the rise: the first eel is fully up at 30 while the last still lies
    // at -30.
    waitUntil([this] { return eel("zebura") > 0; });
    EXPECT_EQ(eel("nishiki"), 30);
    EXPECT_EQ(eel("chin"), -30);
    wait(2s);
    EXPECT_EQ(eel("chin"), 30);
    EXPECT_NEAR(object("ChinnanagoObj").position().x, burrow.x, 0.01);

    tap("ChinnanagoButtonObj_OFF");
    EXPECT_TRUE(shown("panel23"));
    EXPECT_FALSE(shown("callEelsButton"));

    // The enemy was due after 30 minutes, so it arrives during the absence and ends the hire.
    leaveFor(31min);
    waitUntil([this] { return !shown("ChinnanagoObj"); });
    EXPECT_EQ(saved(key::IsChinnanago), 0);
    EXPECT_THAT(alerts(), IsEmpty());
}

TEST_F(EelSecurity, EelsWhoseFilmAnEnemyBrokeIntoWarnOfTheNextOne) {
    dice.always(90, 0);
    // Three seconds is shorter than the film, so the enemy arrives while it runs.
    start(adult().at(key::EnemyNotice_at, 3s));
    tap("ChinnanagoButtonObj_ON");
    tap("callEelsButton");
    watchFilm();
    ASSERT_EQ(saved(key::isEnemy), 1);
    for (int i = 0; i < 10; ++i)
        tap("breakEnemyButton");
    wait(4s);
    // An assertion that stops the test, since front() on an empty list is undefined.
    ASSERT_THAT(alerts(), testing::Not(IsEmpty()));
    EXPECT_EQ(alerts().front().first, 30);
}

TEST_F(EelSecurity, AfterADeathTheEelsSinkOnceAndNoAlertIsLeft) {
    // With the enemy a day off, only neglect can kill during the five hours. The sound is then
    // heard twice, for the rise and for a single sinking.
    start(guarded().at(key::EnemyNotice_at, 24h));
    wait(2s);
    minimiseFor(5h);
    waitUntil([this] { return !shown("ChinnanagoObj"); }, 5s);
    EXPECT_EQ(audio.timesPlayed("effects/garden-eels"), 2);
    EXPECT_THAT(alerts(), IsEmpty());
}

TEST_F(EelSecurity, EelsThatAreHiredWhileSinkingStandAgain) {
    allowDebugging();
    start(guarded());
    wait(2s);
    tapDebug("Alerts", "Eels off");
    // Follows at once, while the eels are still going down; the end of that sinking must not hide
    // them afterwards.
    tapDebug("Alerts", "Eels on");
    wait(3s);
    EXPECT_TRUE(shown("ChinnanagoObj"));
    EXPECT_THAT((std::array{eel("nishiki"), eel("zebura"), eel("chin")}), testing::Each(30));
}

TEST_F(EelSecurity, WithoutNotificationsTheButtonExplainsInsteadOfOffering) {
    notifications.enabled = false;
    start(adult());
    EXPECT_EQ(notifications.permissionRequests, 1);
    tap("ChinnanagoButtonObj_ON");
    EXPECT_TRUE(shown("panel24"));
    EXPECT_FALSE(shown("panel23"));
}

TEST_F(EelSecurity, TheDebugPanelSendsAndClearsTestNotices) {
    allowDebugging();
    start(guarded());
    tapDebug("Alerts", "Five test notices");
    ASSERT_EQ(notifications.scheduled.size(), 5U);
    EXPECT_EQ(notifications.scheduled[4].text, "50秒経過");
    tapDebug("Alerts", "Clear notices");
    tapDebug("Alerts", "Notice in N seconds", 120);
    // Two notices bear the same text, one due at once and one after 120 seconds. The exact list
    // also shows that the five before are gone.
    EXPECT_EQ(alerts(), (Alerts{{2, "120秒経過設定"}, {0, "120秒経過設定"}}));
}

} // namespace
} // namespace morqi
