/*
 * Orders each treat from the hospitality panel and follows it from the truck's delivery to the
 * clearing away. order() and tidyWith() work the panel as a player would, and part() reads the
 * model's parameters, which tell how far a treat has got. At most one set stands at a time, so a
 * test that loops over several orders has to see each one cleared before the next.
 */
#include "game/visitor/morukisu.h"
#include "harness/CompanyTest.h"

namespace morqi {
namespace {

using Item = morukisu::Item;

class Hospitality : public CompanyTest {
protected:
    // The choice buttons are numbered by the values of Item, so the enumerator itself picks the
    // button.
    void order(Item item) {
        tap("hospitalityButton");
        tap("hospitalityChoice" + std::to_string(static_cast<int>(item)));
        tap("SetButton");
    }
    float part(const std::string& id) const { return parameter("morukisuModel", id); }
    // A glass counts as full once its parameter is above 0. The comparison yields 0 or 1, which is
    // added up over the ten glasses.
    int fullGlasses() const {
        int full = 0;
        for (int number = 1; number <= 10; ++number)
            full += part("beer_" + std::to_string(number)) > 0;
        return full;
    }
    // Needs a set that is already served and a closed panel. It closes the panel again at the end,
    // so that another order can follow.
    void tidyWith(const std::string& button) {
        tap("hospitalityButton");
        tap(button);
        frames(2);
        EXPECT_FALSE(shown("morukisuModel"));
        EXPECT_EQ(saved(key::isSetMorukisu), 0);
        EXPECT_TRUE(shown("SetButton"));
        tap("panel7Back");
    }
};

TEST_F(Hospitality, TheDrinkIsDeliveredDrunkAndCollected) {
    start(adult());
    order(Item::Drink);
    wait(3s);
    EXPECT_TRUE(shown("TrackObj"));
    EXPECT_FALSE(shown("morukisuModel"));
    waitUntilHidden("TrackObj", 7s);
    EXPECT_TRUE(shown("morukisuModel"));

    waitUntilShown("TrackObj");
    EXPECT_NEAR(part("bansyaku_levele_1_2_3"), 30, 0.01);
    EXPECT_NEAR(part("bansyaku_morqis_motion"), -30, 0.01);
    // The truck is mirrored when it comes to collect, with a negative x scale, and faces the other
    // way when it delivers.
    EXPECT_LT(object("TrackObj").scale().x, 0);
    waitUntilHidden("TrackObj", 10s);
    EXPECT_FALSE(shown("morukisuModel"));

    order(Item::Sushi);
    EXPECT_GT(object("TrackObj").scale().x, 0);
    waitUntilShown("morukisuModel", 4s);
    EXPECT_EQ(part("bansyaku_off_on"), -30);
}

TEST_F(Hospitality, NothingInterruptsTheSushiAndItCanBeTidiedOnceServed) {
    start(adult());
    order(Item::Sushi);
    // The first pause ends two seconds after the order and the second fourteen, and at both
    // moments a new order and the tidying must have no effect. No time passes between the two
    // readings of the truck, so they can be compared exactly.
    for (const Seconds pause : {2s, 12s}) {
        wait(pause);
        const float truck = object("TrackObj").position().x;
        component<morukisu>().GoTrackVoid();
        component<morukisu>().setHospitalityItem();
        EXPECT_EQ(object("TrackObj").position().x, truck);
        tap("hospitalityButton");
        EXPECT_FALSE(tryTap("convertButton"));
        tap("panel7Back");
    }

    wait(20s);
    for (const char* served : {"egg_teisyutu", "maguro_teisyutu", "salmon_teisyutu"})
        EXPECT_NEAR(part(served), 30, 0.01) << served;
    EXPECT_NEAR(part("te_jyouge"), -30, 0.01);
    tidyWith("convertButton");
}

TEST_F(Hospitality, TheMarshmallowIsRawGoldenOrBurntByWhenTheCreatureIsTapped) {
    constexpr int kNever = 60;
    start(adult());
    // Ticks 8 and 9 lie on either side of raw and golden, 28 and 29 on either side of golden and
    // burnt. The colour is -30 + 1.5 × (ticks - 8), so it is 0 at tick 28 and 1.5 at tick 29. Once
    // the creature has been tapped it settles on -30, 0 or 30.
    for (const auto& [ticks, burn] : {std::pair{8, -30}, {9, 0}, {28, 0}, {29, 30}, {kNever, 30}}) {
        SCOPED_TRACE(ticks);
        order(Item::Marshmallow);
        // Tick 8 is waited for by the clock, 2.1 seconds, because its colour is still the -30 of
        // the start and waiting for that value would end at once. For kNever the formula would
        // give 48, beyond the 30 that the colour ends on.
        waitUntilShown("marshmallowHint");
        // The marshmallow browns from the ninth tick, and a tick lasts a quarter of a second.
        if (ticks == 8 || ticks == kNever)
            wait(ticks * 0.25s + 0.1s);
        else
            waitUntil([&] { return part("marshmallow_koge") == -30 + 1.5f * static_cast<float>(ticks - 8); });
        if (ticks != kNever)
            tap("creatureTap");
        EXPECT_FALSE(shown("marshmallowHint"));

        waitUntil([&] { return part("marshmallow_morqis_L_R") > 0; }, 15s);
        EXPECT_EQ(part("marshmallow_koge"), burn);
        tidyWith("convertButton");
    }
}

TEST_F(Hospitality, TheEleventhBeerIsServedAndTidyingStopsThePouring) {
    start(adult());
    order(Item::Beer);
    waitUntilHidden("TrackObj", 10s);
    // All ten glasses are full by now, but the finish appears only with the eleventh, some seconds
    // later.
    wait(26s);
    EXPECT_EQ(fullGlasses(), 10);
    EXPECT_FALSE(shown("BeerFinishObj"));
    waitUntilShown("BeerFinishObj", 8s);
    tidyWith("TidyButton");

    order(Item::Beer);
    wait(15s);
    EXPECT_FALSE(shown("BeerFinishObj"));
    tidyWith("TidyButton");
    // A pouring still under way would raise the saved count within these seconds.
    wait(6s);
    EXPECT_EQ(saved(key::BeerMorukisuCount), 0);
}

TEST_F(Hospitality, BeerThatWasLeftStandingFillsAGlassEveryFiveMinutes) {
    struct Case {
        std::chrono::minutes standing;
        int glasses;
        bool served;
    };
    // The minutes are divided by five and rounded down: 14 gives 2 glasses and 54 gives 10, while
    // 55 is time for the eleventh, which counts as served. At -20 the beer was set up in the
    // future, as after the clock was turned back, and no glass is filled.
    for (const auto [standing, glasses, served] :
         {Case{-20min, 0, false}, {14min, 2, false}, {54min, 10, false}, {55min, 10, true}}) {
        start(adult()
                  .with(key::isSetMorukisu, 1)
                  .with(key::setMorukisuID, 1)
                  .at(key::SetMorukisu_at, -standing));
        wait(7s);
        EXPECT_EQ(fullGlasses(), glasses) << standing.count();
        EXPECT_EQ(shown("BeerFinishObj"), served) << standing.count();
        tidyWith("TidyButton");
    }
}

TEST_F(Hospitality, ARestartOrAReloadTidiesEveryOtherSet) {
    start(adult());
    for (const Item item : {Item::Drink, Item::Marshmallow, Item::Sushi}) {
        order(item);
        wait(12s);
        item == Item::Marshmallow ? reloadScene() : restart();
        EXPECT_FALSE(shown("morukisuModel"));
        EXPECT_EQ(saved(key::isSetMorukisu), 0);
    }
    expectEverydayLife();
}

TEST_F(Hospitality, EachCollectionTakesItsSetAwayAndAllowsANewOrder) {
    allowDebugging();
    start(adult());
    for (const auto& [item, collection] : {std::pair{Item::Beer, "Collect beer"},
                                           {Item::Marshmallow, "Collect bonfire"},
                                           {Item::Sushi, "Collect sushi"}}) {
        order(item);
        wait(20s);
        tapDebug("Visitors", collection);
        waitUntilShown("TrackObj", 12s);
        waitUntilHidden("TrackObj", 10s);
        EXPECT_FALSE(shown("morukisuModel")) << collection;
    }
    // The truck sets out only if the last collection left nothing standing.
    order(Item::Drink);
    EXPECT_TRUE(shown("TrackObj"));
}

} // namespace
} // namespace morqi
