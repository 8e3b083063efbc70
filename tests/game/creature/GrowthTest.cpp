/*
 * Ages a creature through its stages and checks that saved rank, visible body, header picture,
 * hunger gauge and costume change together. Most tests load a save one minute short of a boundary,
 * wait 62 seconds for a single tick and read the outcome. bodiesShown lists what is in view, so a
 * leftover second body fails a test just as a missing one does. Babysitters, enemies, time away,
 * the debug panel and damaged saves are then put in the way of the same change.
 */
#include "game/creature/Growth.h"
#include "harness/GameTest.h"

#include <set>

namespace morqi {
namespace {

class Growing : public GameTest {
protected:
    // AdultObj serves ranks 4 to 6, so a name may turn up more than once. The set folds repeats
    // together and gives the matchers a fixed order.
    std::vector<std::string> bodiesShown() const {
        std::set<std::string> names;
        for (const SceneObject& body : component<Growth>().GrowthList)
            if (shown(body.name()))
                names.insert(body.name());
        return {names.begin(), names.end()};
    }
};

using testing::ElementsAre;

TEST_F(Growing, EachStageBeginsInItsMinute) {
    struct Case {
        int minute, rank;
        const char* body;
        float gauge;
    };
    for (const Case& c :
         {Case{10, 1, "EggObjList1", 525600}, Case{20, 2, "EggObjList2", 525600}, Case{30, 3, "BabyObj", 60},
          Case{390, 4, "AdultObj", 290}, Case{1700, 5, "AdultObj", 360}, Case{3010, 6, "AdultObj", 480}}) {
        SCOPED_TRACE(c.minute);
        // The save is one minute early, so for the first case rank 0 at minute 9 must become rank
        // 1 at minute 10.
        start(egg().growth(c.minute - 1));
        EXPECT_EQ(saved(key::GrowthRank), c.rank - 1);
        wait(62s);
        EXPECT_EQ(saved(key::GrowthRank), c.rank);
        EXPECT_THAT(bodiesShown(), ElementsAre(c.body));
        EXPECT_EQ(art("_genePanelImage"), "stage/" + std::to_string(c.rank));
        EXPECT_EQ(Slider(object("hungerSlider")).maximum(), c.gauge);
        EXPECT_EQ(saved(key::isMaximumMorQiSize), c.rank == 6);
        if (c.rank >= 4) {
            // Size 3 at rank 4 gives a scale of 150 and size 4 at rank 5 gives 200. Rank 6 has no
            // fixed size: it uses the one stored in MaximumMorQiSize.
            const int size = c.rank == 6 ? saved(key::MaximumMorQiSize) : c.rank - 1;
            EXPECT_EQ(object("AdultObj").scale().y, 50 * size);
        }
    }
}

TEST_F(Growing, OnlyANewBodyComesWithABurst) {
    start(baby());
    EXPECT_FALSE(shown("growthBurst"));

    start(egg().growth(29));
    waitUntil([&] { return shown("BabyObj"); }, 62s);
    wait(0.5s);
    EXPECT_TRUE(shown("growthBurst"));
    wait(2s);
    // Showing the player again must not replay a burst that has already run out.
    object("player").hide();
    object("player").show();
    wait(0.5s);
    EXPECT_FALSE(shown("growthBurst"));
}

TEST_F(Growing, TheHeaderShowsAStageThatWasReachedWhileAway) {
    start(egg().growth(25));
    // 25 minutes and ten away make 35, past the boundary at 30.
    leaveFor(10min);
    EXPECT_EQ(art("_genePanelImage"), "stage/3");
}

TEST_F(Growing, ComingOfAgeRescalesHungerOnceAndTheSwimRingGrowsToo) {
    start(egg().growth(389).hunger(29).with(key::isBabyEquipment, 1).with(key::BabyEquipmentID, 0));
    wait(62s);
    // The tick comes first, 29 to 30, and the share of the limit is kept: 30 of 60 becomes 145 of
    // 290. Scaling before the tick would give about 141. The next minute adds a plain 1, which
    // shows that the scaling is not repeated.
    EXPECT_EQ(saved(key::hungerPoint), 145);
    EXPECT_EQ(saved(key::isBabyEquipment), 0);
    EXPECT_EQ(saved(key::isEquipment), 1);
    EXPECT_EQ(saved(key::EquipmentID), 7);
    wait(60s);
    EXPECT_EQ(saved(key::hungerPoint), 146);
}

TEST_F(Growing, TheSproutDoublesThePaceAndSleepStopsIt) {
    start(egg().growth(389).hunger(29).with(key::isBabyEquipment, 1).with(key::BabyEquipmentID, 3));
    wait(62s);
    // Growth gains two in the minute, 389 to 391, while hunger gains its usual one before it is
    // rescaled.
    EXPECT_EQ(saved(key::GrowthPoint), 391);
    EXPECT_EQ(saved(key::hungerPoint), 145);

    start(baby().asleep());
    wait(62s);
    EXPECT_EQ(saved(key::GrowthPoint), 100);
}

TEST_F(Growing, TheBabysitterHandsBackACreatureThatHasGrownUp) {
    const Save babysat = egg().growth(389).with(key::isBabySitter, 1).with(key::BabySitterTime, 100);
    for (const Save& save : {babysat, babysat.with(key::ChangeItem, 2)}) {
        start(save);
        EXPECT_THAT(bodiesShown(), testing::IsEmpty());
        // The sitter has 100 minutes left, but the tick to 390 ends the stay at once. The 13
        // seconds beyond the usual 62 bring the creature back near the middle.
        wait(75s);
        EXPECT_THAT(bodiesShown(), ElementsAre("AdultObj"));
        EXPECT_EQ(saved(key::BabySitterTime), 0);
        EXPECT_FALSE(shown("YadikashiObj") || shown("Yokokujyo"));
        EXPECT_LT(std::abs(object("player").position().x), 2);
    }
}

TEST_F(Growing, TheLastMinuteEndsTheLife) {
    // The tick to 4320 ends the life and takes off the costume that was worn into it.
    start(egg().growth(4319).with(key::isEquipment, 1).with(key::EquipmentID, 3));
    EXPECT_FALSE(shown("ReincarnationButton"));
    wait(62s);
    EXPECT_TRUE(shown("ReincarnationButton") && shown("kirakira"));
    EXPECT_EQ(saved(key::isReincarnation), 1);
    EXPECT_EQ(saved(key::isEquipment), 0);
}

TEST_F(Growing, AnEnemyTakesTheCreaturesPlaceWhileItGrowsOn) {
    for (int kind = 0; kind < stage::kEnemyKinds; ++kind) {
        const std::string enemy = "EnemyObjList" + std::to_string(kind);
        // The save holds the kind plus one, because 0 stands for no enemy.
        start(adult().with(key::isEnemy, kind + 1));
        wait(62s);
        EXPECT_THAT(bodiesShown(), ElementsAre(enemy));
        EXPECT_NEAR(object(enemy).position().x, object("enemyList0").position().x, 0.01);
        EXPECT_EQ(shown("enemyPanelObj_List0"), kind == 0);
        EXPECT_EQ(shown("enemyPanelObj_List1"), kind == 1);
        EXPECT_EQ(saved(key::GrowthPoint), 501);

        component<Growth>().reincarnationKeep();
        EXPECT_FALSE(shown(enemy)) << "no enemy outstays the life";
    }
}

TEST_F(Growing, TheDebugPanelJumpsToAnyAge) {
    allowDebugging();
    start(egg());
    // The last jump goes backwards, from adult to egg, so the body must follow the age in both
    // directions.
    for (const auto& [minutes, body] : {std::pair{100, "BabyObj"}, {2000, "AdultObj"}, {15, "EggObjList1"}}) {
        tapDebug("Creature", "Set growth minutes", minutes);
        frames(2);
        EXPECT_THAT(bodiesShown(), ElementsAre(body));
    }
    tapDebug("Creature", "Set growth minutes", 4320);
    EXPECT_TRUE(shown("ReincarnationButton"));
}

TEST_F(Growing, ADamagedStageCodeGivesWayToTheAge) {
    // The save is 100 minutes old, and that age picks the body when the stored code is no real
    // stage.
    for (const int code : {-1, 8, 14, 2'000'000'000}) {
        start(baby().with(key::GrowthRank, code));
        EXPECT_THAT(bodiesShown(), ElementsAre("BabyObj")) << code;
    }
}

} // namespace
} // namespace morqi
