/*
 * Plays a predator's attack through to its end: a save holding an enemy and a costume is started,
 * and the tests read shown objects, model parameters and saved keys as the scene runs.
 * AutomaticSubdue drives the defence, and its IsMoving tells when that is over. The remaining
 * tests cover costumes that do not help, the spine's fall, and scenes cut short by the end of the
 * life, a restart or a reload.
 */
#include "game/enemy/AutomaticSubdue.h"
#include "harness/CompanyTest.h"

namespace morqi {
namespace {

Save wearing(int costume) {
    return adult().with(key::isEquipment, 1).with(key::EquipmentID, costume);
}

// Combined costumes have their own flag and number, and the numbers do not carry over: 9 defends
// as a plain costume but not here, where 16 does.
Save wearingCombined(int costume) {
    return adult().with(key::isOverlapEquipment, 1).with(key::OverlapEquipmentID, costume);
}

class Encounter : public CompanyTest {
protected:
    bool running() const { return component<AutomaticSubdue>().IsMoving; }
};

TEST_F(Encounter, EachDefenceHasItsSceneAndIsUsedUp) {
    struct Case {
        const char* name;
        Save save;
        const char* face;
        float thrashing, jingle;
        const char* spine;
    };
    // A jingle outranks the costume: 6 alone brings the spine and the pained face, but with both
    // jara keys set the same 6 shows no spine and a happy face.
    for (const Case& defence : {
             Case{"spine", wearing(6), "pien", 30, -30, "togeImageObjList0"},
             Case{"rose", wearing(10), "pien", 30, -30, "togeImageObjList1"},
             Case{"avoiding", wearing(9), "happy", -30, -30, nullptr},
             Case{"combined", wearingCombined(16), "happy", -30, -30, nullptr},
             Case{"jingle", wearing(6).with(key::isJara, 1).with(key::isJaraFlg, 2), "happy", 30, 30,
                  nullptr},
         }) {
        SCOPED_TRACE(defence.name);
        start(hunted(1, defence.save.with(key::isAlbino, 2)));
        waitUntilShown("EnemyObjList1", 3s);
        frames(5);
        EXPECT_TRUE(shown("AdultObj"));
        EXPECT_TRUE(defence.spine ? shown(defence.spine) : !shown("togeImageObjList0"));
        if (defence.spine) {
            // The spine model marks the enemy that it will stick in, and the rose's picture.
            const bool rose = std::string_view(defence.spine) == "togeImageObjList1";
            EXPECT_EQ(parameter("togeObject", "dan_off_on"), 30);
            EXPECT_EQ(parameter("togeObject", "ano_off_on"), -30);
            EXPECT_EQ(parameter("togeObject", "syain_off_on"), rose ? 30 : -30);
            EXPECT_EQ(parameter("togeObject", "mame_off_on"), -30);
        }
        EXPECT_EQ(parameter("EnemyObjList1", "banban_on_off"), defence.thrashing);
        EXPECT_EQ(parameter("EnemyObjList1", "jara"), defence.jingle);
        EXPECT_EQ(parameter("EnemyObjList1", "melanin"), 30);
        // Read while the scene is still playing: enemy and defence are used up once the enemy is
        // out, not when it leaves.
        for (const IntKey cleared :
             {key::isEnemy, key::isEquipment, key::isOverlapEquipment, key::isJara, key::isJaraFlg})
            EXPECT_EQ(saved(cleared), 0) << cleared.name;

        waitUntil([&] { return parameter("EnemyObjList1", defence.face) == 30; }, 7s);
        EXPECT_EQ(shown("togeObject"), defence.spine != nullptr);
        waitUntil([&] { return !running(); }, 3s);
        EXPECT_EQ(saved(key::BleakEnemy[1]), 0);
        expectEverydayLife();
    }
}

TEST_F(Encounter, OtherCostumesAreNoDefence) {
    // Each save misses narrowly: 5 and 17 are next to numbers that work, 9 is in the wrong slot,
    // and the last has the number 6 without its flag.
    for (const Save& save :
         {wearing(5), wearingCombined(9), wearingCombined(17), adult().with(key::EquipmentID, 6)}) {
        start(hunted(0, save));
        wait(2s);
        EXPECT_EQ(saved(key::isEnemy), 1);
        EXPECT_EQ(saved(key::isEquipment) + saved(key::isOverlapEquipment), 0);
    }
}

TEST_F(Encounter, EverySpineFallsFromAboveAndSticksOnlyWhenItLands) {
    start(adult());
    for (const int kind : {0, 3}) {
        component<AutomaticSubdue>().breakEnemy(kind);
        waitUntilShown("togeObject", 4s);
        EXPECT_GT(object("togeObject").position().y, 5);
        EXPECT_EQ(parameter("togeObject", "sasaru"), -30);
        EXPECT_EQ(parameter("togeObject", "camero_off_on"), kind == 3 ? 30 : -30);

        // Stops at the first moment the spine counts as stuck, so the height compared next is the
        // one at landing.
        waitUntil([&] { return parameter("togeObject", "sasaru") == 30; }, 2s);
        EXPECT_NEAR(object("togeObject").position().y,
                    object("EnemyObjList" + std::to_string(kind)).position().y, 0.1);
        waitUntil([&] { return !running(); }, 4s);
    }
    EXPECT_EQ(audio.timesPlayed("effects/spine-hits"), 2);
}

TEST_F(Encounter, ThatOutlastsTheLifeTakesItsButtonAway) {
    // Growth is just short of the life's end, so the two minutes away end it while the scene is
    // unfinished.
    start(hunted(0, wearing(6).growth(4319)));
    waitUntilShown("togeObject", 6s);
    minimiseFor(2min);
    waitUntil([&] { return !running(); }, 10s);
    EXPECT_TRUE(shown("ReincarnationButton"));
    EXPECT_FALSE(shown("breakEnemyButton"));
}

TEST_F(Encounter, IsDroppedByARestartOrAReload) {
    start(hunted(0, wearing(6)));
    waitUntilShown("togeObject", 6s);
    restart();
    expectEverydayLife();

    start(hunted(0, wearing(9)));
    waitUntilShown("EnemyObjList0", 3s);
    reloadScene();
    expectEverydayLife();
}

} // namespace
} // namespace morqi
