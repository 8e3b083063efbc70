/*
 * Checks how the tank gets dirty, how a water change clears it, and how a hired shrimp keeps it
 * clean. Dirt and the shrimp's remaining time are both counted in minutes, so waits of 62 seconds
 * cross one step. The shrimp tests fix the dice to choose the kind that comes, then follow its
 * arrival, work and departure through saved values, position and looping sounds.
 */
#include "game/tank/EbiManager.h"
#include "harness/GameTest.h"

namespace morqi {
namespace {

using Water = GameTest;

class Shrimp : public GameTest {
protected:
    /// The page that follows the film.
    void letOneIn(std::initializer_list<std::uint32_t> draws) {
        // The page is shown directly, so the film is skipped. The draws must be queued before the
        // tap that uses them: the first picks the kind, a second may bring the lobster.
        object("EbiPanel").show();
        dice.next(100, draws);
        tap("autoCleanWaterButton");
    }
    bool isOnItsPatch() const {
        // Being shown is not enough: the shrimp must also have come within 10 units of its resting
        // place, which is the origin of its parent.
        const Vec2 offset = object("ebiObject").localPosition();
        return shown("ebiObject") && std::hypot(offset.x, offset.y) < 10;
    }
};

Save withShrimp(int kind, int minutes) {
    return adult().with(key::AutoClean, 1).with(key::currentEbi, kind).with(key::AutoCleanTime, minutes);
}

// One minute adds one point. From 180 it goes no further, and 238 is pulled back to 180, but 239
// becomes 240, which is kept and kills.
TEST_F(Water, DirtStopsAtFoulWhileTheGameRunsUnlessItIsAlreadyDeadly) {
    struct Case {
        Save save;
        int dirt, isDead;
    };
    const std::vector<Case> cases{{adult().dirt(10), 11, 0},
                                  {adult().dirt(10).asleep(), 11, 0},
                                  {adult().dirt(180), 180, 0},
                                  {adult().dirt(238), 180, 0},
                                  {adult().dirt(239), 240, 1}};
    for (const Case& c : cases) {
        start(c.save);
        wait(62s);
        EXPECT_EQ(saved(key::dirtPoint), c.dirt);
        EXPECT_EQ(saved(key::isDead), c.isDead);
    }
}

TEST_F(Water, AChangeIsFreeAndClearsTheView) {
    start(adult().dirt(90));
    // 90 is half of the foul level of 180, hence half opacity.
    EXPECT_FLOAT_EQ(Image(object("dirtWaterImage")).opacity(), 0.5);
    tap("tab0");
    tap("cleanWaterButton");
    EXPECT_EQ(Image(object("dirtWaterImage")).opacity(), 0);
    EXPECT_FALSE(shown("panel0"));
    restart();
    EXPECT_EQ(saved(key::dirtPoint), 0);
}

TEST_F(Shrimp, TheDrawDecidesItsKindAndItsStay) {
    struct Case {
        std::uint32_t draw;
        int kind, minutes;
    };
    start(adult().dirt(150));
    // The draws sit on the edges between kinds: 7 and 8, 36 and 37, 97 and 98.
    for (const Case& c : {Case{7, 2, 1440}, Case{8, 1, 600}, Case{37, 0, 480}, Case{36, 1, 600},
                          Case{97, 0, 480}, Case{98, 3, 240}, Case{99, 4, 240}}) {
        SCOPED_TRACE(c.draw);
        // 41 answers any further roll and must not bring the lobster, while 40 does so in a later
        // test.
        dice.always(100, 41);
        letOneIn({c.draw});
        EXPECT_EQ(saved(key::currentEbi), c.kind);
        EXPECT_EQ(saved(key::AutoCleanTime), c.minutes);
        EXPECT_EQ(saved(key::dirtPoint), 0);
        EXPECT_EQ(parameter("ebiObject", "size") > 0, c.kind == shrimp::kGiant);
        EXPECT_EQ(parameter("ebiObject", "show") > 0, c.kind == shrimp::kShowy);
        EXPECT_FALSE(shown("iseEbiObject"));
    }
    wait(11s);
    EXPECT_TRUE(isOnItsPatch());
    EXPECT_TRUE(audio.looping("shrimp/drumming"));
}

// The shrimp's last minute still holds the dirt at 5; the minute after it has gone adds the first
// point.
TEST_F(Shrimp, ItKeepsTheDirtAwayUntilItsTimeIsUp) {
    start(withShrimp(shrimp::kCommon, 1).dirt(5));
    EXPECT_TRUE(isOnItsPatch());
    wait(62s);
    EXPECT_EQ(saved(key::AutoClean), 0);
    EXPECT_EQ(saved(key::dirtPoint), 5);
    EXPECT_TRUE(audio.looping("loops/shrimp-leaving"));
    wait(60s);
    EXPECT_EQ(saved(key::dirtPoint), 6);
    EXPECT_FALSE(shown("ebiObject"));
    EXPECT_FALSE(audio.looping("loops/shrimp-leaving") || audio.looping("shrimp/nibbling"));
}

TEST_F(Shrimp, TheGoldOneReplacesAnotherAndGlittersUntilItIsSentHome) {
    start(withShrimp(shrimp::kCommon, 100).dirt(5));
    component<EbiManager>().useGoldEbi();
    wait(11s);
    // The stay is set to a full 1440 minutes, not added to the 100 left.
    EXPECT_EQ(saved(key::AutoCleanTime), 1440);
    EXPECT_EQ(saved(key::dirtPoint), 0);
    EXPECT_EQ(parameter("ebiObject", "kirakira"), Parameter::kShown);
    EXPECT_TRUE(audio.looping("loops/gold-glitter"));

    tap("tab0");
    tap("sendShrimpHomeButton");
    wait(11s);
    EXPECT_FALSE(shown("ebiObject") || audio.looping("loops/gold-glitter"));
    tap("tab0");
    EXPECT_FALSE(shown("sendShrimpHomeButton"));
}

// Sent home after 2 seconds, while it is still above the tank. Some 7 seconds later it must still
// be above, so the arrival may not carry on by itself.
TEST_F(Shrimp, OneThatIsSentHomeBeforeItArrivesNeverComesDown) {
    start(adult());
    letOneIn({50});
    wait(2s);
    tap("tab0");
    tap("sendShrimpHomeButton");
    wait(7s);
    EXPECT_GT(object("ebiObject").position().y, 2);
}

TEST_F(Shrimp, TheLobsterPerformsAndHandsOver) {
    start(adult());
    // 36 draws the kind that stays 600 minutes, shown as 10 hours, and 40 brings the lobster on
    // first.
    letOneIn({36, 40});
    wait(4s);
    EXPECT_NEAR(object("iseEbiObject").position().y, object("iseEbiPosition_after").position().y, 0.01);
    EXPECT_FALSE(shown("ebiObject"));
    // The tab is blocked during the show and is free again once the shrimp has taken over.
    EXPECT_FALSE(tryTap("tab0"));
    EXPECT_EQ(text("AutoCleanText"), "残り 10時間 0分");

    wait(14s);
    EXPECT_FALSE(shown("iseEbiObject"));
    EXPECT_TRUE(isOnItsPatch());
    EXPECT_TRUE(tryTap("tab0"));
}

// The kind and its time must be saved as soon as it is let in, since the restart cuts the show off
// after 2 seconds.
TEST_F(Shrimp, ClosingTheGameDuringTheLobstersShowKeepsTheShrimp) {
    start(adult());
    letOneIn({8, 0});
    wait(2s);
    restart();
    EXPECT_TRUE(isOnItsPatch());
    EXPECT_EQ(saved(key::currentEbi), shrimp::kSteady);
    EXPECT_EQ(saved(key::AutoCleanTime), 600);
}

TEST_F(Shrimp, AnUnknownSavedKindIsTheCommonOne) {
    // One value below the known kinds and one above them.
    for (const int kind : {-1, 7}) {
        start(withShrimp(kind, 100));
        EXPECT_TRUE(isOnItsPatch());
        EXPECT_TRUE(audio.looping("shrimp/nibbling"));
    }
}

} // namespace
} // namespace morqi
