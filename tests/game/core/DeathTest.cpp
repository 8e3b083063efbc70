/*
 * Kills the creature in various ways and checks what a death shows, clears and counts, and how
 * play goes on. The death comes either straight from playerDie or from the game itself, through an
 * absence, hunger in play or a clock set back. The ways on differ in what they keep: a revival
 * continues the same life, starting over brings an egg but keeps the death and meal counters, and
 * the reset in the settings clears those too.
 */
#include "game/core/DeathManagement.h"
#include "harness/GameTest.h"

namespace morqi {
namespace {

using testing::ElementsAre;

class Death : public GameTest {
protected:
    // Goes past the game's own rules, so a test can name the cause; the two frames let the screen
    // catch up.
    void die(DeathCause cause) {
        component<DeathManagement>().playerDie(cause);
        frames(2);
    }
    std::array<int, 3> deathsInAllAsAdultAsBaby() const {
        return {saved(key::NumberOfDeaths), saved(key::NumberOfDeaths_adult),
                saved(key::NumberOfDeaths_baby)};
    }
};

TEST_F(Death, EachCauseHasItsBannerAndOnlyTheFirstIsCounted) {
    start(baby());
    // This cause has no banner, yet it is the death that counts. The seven that follow each show
    // their text but leave the counter at 1.
    die(DeathCause{4});
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_FALSE(shown("infoTextObj"));
    const std::pair<DeathCause, const char*> banners[] = {
        {DeathCause::DirtyWater, "MorQi died because the water was dirty."},
        {DeathCause::Hunger, "MorQi had no yum-yum and died."},
        {DeathCause::Enemy, "MorQi was attacked by the enemy and died."},
        {DeathCause::ClockSetBack, "You did a bad thing, so MorQi died."},
        {DeathCause::OtherEnemy, "MorQi was attacked by the enemy and died."},
        {DeathCause::Overslept, "MorQi slept too much and died."},
        {DeathCause::StrangeFood, "MorQi ate something strange and died."},
    };
    for (const auto& [cause, banner] : banners) {
        die(cause);
        EXPECT_EQ(text("infoText"), banner);
        EXPECT_NEAR(waitUntil([&] { return !shown("infoTextObj"); }).count(), 5, 0.1);
    }
    // A restart finds the creature still dead but does not announce it again.
    restart();
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_FALSE(shown("player") || shown("infoTextObj"));
    EXPECT_THAT(deathsInAllAsAdultAsBaby(), ElementsAre(1, 0, 1));
}

TEST_F(Death, AClockSetBackByAMinuteKillsWhetherTheGameIsOpenOrNot) {
    device.spoken = Language::Japanese;
    start(adult());
    // Less than a minute back is forgiven. The larger shift that follows is measured against
    // stamps written since.
    clock.shift(-58s);
    wait(2s);
    EXPECT_FALSE(shown("GameOverPanel"));
    clock.shift(-63s);
    wait(2s);
    EXPECT_EQ(text("infoText"), "あなたはやってはいけないことをしました");

    start(adult());
    close();
    clock.shift(-1h);
    restart();
    EXPECT_TRUE(shown("GameOverPanel") && shown("infoTextObj"));
    EXPECT_THAT(deathsInAllAsAdultAsBaby(), ElementsAre(1, 1, 0));

    // The set-back is rounded to whole seconds, the half to the even one.
    for (const auto& [setBack, dies] : {std::pair{59'400ms, false}, std::pair{59'500ms, true}}) {
        SCOPED_TRACE(setBack.count());
        start(adult());
        close();
        // Puts the clock exactly on the stamp first; time passed since then would shorten the
        // set-back and blur the limit between 59.4 and 59.5 seconds.
        clock.set(saved(key::Last_at));
        clock.shift(-setBack);
        restart();
        EXPECT_EQ(shown("GameOverPanel"), dies);
    }
}

TEST_F(Death, ItClearsTheTankAndEveryOpenPage) {
    // Hunger 289 is one minute short of the adult's 290, so death comes within 70 seconds, while
    // the eating page is open.
    start(adult()
              .hunger(289)
              .points(500)
              .with(key::isHeat, 1)
              .with(key::isEquipment, 1)
              .with(key::AutoClean, 1)
              .with(key::AutoCleanTime, 90));
    tap("tab1");
    tap("foodChoice1");
    waitUntil([&] { return shown("GameOverPanel"); }, 70s);
    EXPECT_FALSE(shown("panel1") || shown("eatPanel") || shown("player"));
    EXPECT_EQ(Slider(object("hungerSlider")).value(), 0);
    for (const IntKey cleared : {key::isHeat, key::isEquipment, key::AutoClean})
        EXPECT_EQ(saved(cleared), 0) << cleared.name;

    // The objects count from 0, so isEnemy 4 shows EnemyObjList3.
    start(adult().with(key::isEnemy, 4).with(key::FirstPlay, 1));
    ASSERT_TRUE(shown("EnemyObjList3") && shown("HowUsePanel"));
    die(DeathCause::Hunger);
    EXPECT_FALSE(shown("EnemyObjList3") || shown("HowUsePanel"));
}

TEST_F(Death, ARevivalGoesOnWithTheSameLife) {
    // Of the 300 minutes 180 are lived, until dirt 60 reaches 240, hence growth 680. The revival
    // lowers hunger to 0 and dirt to 180 and removes the enemy, but keeps the colour and the
    // counted death.
    start(adult().hunger(100).dirt(60).with(key::isEnemy, 2).with(key::isAlbino, 2));
    leaveFor(5h);
    tap("reviveButton");
    watchFilm();
    tap("revivalButton");
    wait(2s);
    EXPECT_FALSE(shown("GameOverPanel") || shown("RevivalPanel") || shown("breakEnemyButton"));
    EXPECT_TRUE(shown("AdultObj"));
    EXPECT_THAT((std::array{saved(key::GrowthPoint), saved(key::hungerPoint), saved(key::dirtPoint),
                            saved(key::isAlbino), saved(key::NumberOfDeaths)}),
                ElementsAre(680, 0, 180, 2, 1));
}

TEST_F(Death, StartingOverAsksFirstAndBringsANewEggOfTheSameGeneration) {
    start(adult().asleep().points(900).with(key::morqiName, "Pip").with(key::EatFood[1], 4));
    // A sleeper does not get hungrier, so here it is the water that runs out, after 240 minutes.
    leaveFor(5h);
    tap("startOverButton");
    wait(2s);
    tap("GameOverCheckPanelBack");
    tap("startOverButton");
    // Fixed before the reset, because that is when the new egg's traits are drawn.
    dice.always(10, 0);
    tap("resetDataButton");
    wait(2s);
    EXPECT_TRUE(shown("EggObjList0"));
    EXPECT_FALSE(shown("GameOverPanel") || shown("nightImage"));
    EXPECT_EQ(text("infoText"), "New life is now ....!!!");
    EXPECT_EQ(text("nameText"), "Pip");
    // At least, because the new egg may already have earned some points.
    EXPECT_GE(saved(key::MorqiPoint), 900);
    EXPECT_THAT((std::array{saved(key::dirtPoint), saved(key::generation), saved(key::NumberOfDeaths),
                            saved(key::EatFood[1]), saved(key::isAlbino), saved(key::personality)}),
                ElementsAre(0, 0, 1, 4, 1, 1));
}

TEST_F(Death, TwentyTapsInTheSettingsOpenAResetThatForgetsTheCountersToo) {
    start(adult().hunger(80).with(key::NumberOfDeaths, 2).with(key::EatFood[5], 4).with(key::isEquipment, 1));
    tap("settingsButton");
    // The taps only close the settings and bring up suicideButton; the reset itself needs that
    // second step.
    for (int taps = 0; taps < 20; ++taps)
        tap("suicideTapTarget");
    EXPECT_FALSE(shown("panel3"));
    tap("suicideButton");
    wait(2s);
    EXPECT_TRUE(shown("EggObjList0"));
    for (const IntKey cleared : {key::hungerPoint, key::NumberOfDeaths, key::EatFood[5], key::isEquipment})
        EXPECT_EQ(saved(cleared), 0) << cleared.name;
}

} // namespace
} // namespace morqi
