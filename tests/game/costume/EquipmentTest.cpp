/*
 * Tests the wardrobe from the shop's shelves to the costume seen on the model. Most tests start a
 * save with a full purse, buy through the shelves and cards, and compare the parameters shown on
 * the adult or baby with the saved flags and numbers; a few call Equipment directly to fix the
 * purse or repeat a display pass. Dice and clock are set where a form, a price or a month depends
 * on them. The Marks tests at the end check illness, colour and lettering on the adult model.
 */
#include "game/costume/Equipment.h"

#include "WardrobeTest.h"
#include "game/costume/CheckOverlap.h"
#include "harness/Meals.h"

namespace morqi {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Costumes = WardrobeTest;

TEST_F(Costumes, EachDayFamilyCostsItsPriceReplacesTheLastAndSurvivesARestart) {
    struct Case {
        const char* tile;
        int price;
        IntKey flag;
        std::set<std::string> seen;
    };
    const std::vector<Case> cases{{"normalCostume13", 1200, key::isEquipment, {"shark_fin"}},
                                  {"februaryCostume1", 1400, key::isFebruaryEquipment, {"chocolate"}},
                                  {"giftCostume2", 300, key::isGiftEquipment, {"diving_helmet"}},
                                  {"marchCostume0", 1500, key::isMarchEquipment, {"peach_gardener"}},
                                  {"nekoCostume1", 222, key::isNekoEquipment, {}},
                                  {"normalCostume2", 450, key::isEquipment, {"moustache"}}};
    start(rich(adult()));
    for (const Case& bought : cases) {
        SCOPED_TRACE(bought.tile);
        // Repeated in each round because each round restarts the game.
        object("giftCover2").hide();
        EXPECT_EQ(buy(bought.tile), bought.price);
        EXPECT_FALSE(shown("panel2") || shown("EquipmentPanel"));
        EXPECT_EQ(onAdult(), bought.seen);
        restart();
        EXPECT_EQ(onAdult(), bought.seen);
        // normalCostume13 and normalCostume2 share isEquipment, so flags are matched by name and
        // not by row: after either purchase, both rows expect 1 and the other families 0.
        for (const Case& other : cases)
            EXPECT_EQ(saved(other.flag), other.flag.name == bought.flag.name) << other.flag.name;
    }
    EXPECT_EQ(audio.timesPlayed("effects/meow"), 1);

    takeOff();
    EXPECT_THAT(onAdult(), IsEmpty());
    EXPECT_EQ(saved(key::isEquipment), 0);
    // Taking off clears the flag but leaves the number of the last normal costume in the save.
    EXPECT_EQ(saved(key::EquipmentID), 2);
}

TEST_F(Costumes, OnePointTooFewChangesNothingAndTheExactPriceBuys) {
    start(wearing(adult(), 0));
    openCard("normalCostume1");
    wait(0.3s);
    // Sets the purse and confirms the purchase without a tap. The returned purse tells the
    // outcome: 899 comes back whole when refused, while 900 leaves 0.
    const auto payWith = [this](int purse) {
        component<GameManager>().MorqiPoint = purse;
        component<Equipment>().SetEquipment();
        return component<GameManager>().MorqiPoint;
    };

    EXPECT_EQ(payWith(899), 899);
    frames(3);
    EXPECT_EQ(audio.timesPlayed("effects/refused"), 1);
    EXPECT_TRUE(shown("EquipmentPanel"));
    EXPECT_THAT(onAdult(), ElementsAre("straw_hat"));

    // The refusal left the card open with its costume still chosen, so the same call can now
    // succeed.
    EXPECT_EQ(payWith(900), 0);
    frames(3);
    EXPECT_THAT(onAdult(), ElementsAre("top_hat"));
}

TEST_F(Costumes, AGiftIsLockedUntilItsCoverIsLifted) {
    start(rich(adult()));
    tap("tab2");
    tap("giftsShelf");
    EXPECT_FALSE(tryTap("giftCostume3"));
    tap("panel2Back");

    object("giftCover3").hide();
    buy("giftCostume3");
    EXPECT_TRUE(audio.looping("loops/gift-tune"));
    // Shows the worn costume a second time; the tune must carry on without a new start, so the
    // count stays at 1.
    component<Equipment>().equipmentDisplayChange();
    EXPECT_EQ(audio.timesPlayed("loops/gift-tune"), 1);
    tap("sleepButton_off");
    frames(2);
    EXPECT_FALSE(audio.looping("loops/gift-tune"));
}

TEST_F(Costumes, ACostumesTunePlaysOnThroughEveryPassUntilTheCreatureSleeps) {
    struct Case {
        Save save;
        const char* tune;
    };
    const std::vector<Case> cases{
        {adult().with(key::isGiftEquipment, 1).with(key::GiftEquipmentID, costume::kHeadphones),
         "loops/gift-tune"},
        {adult().with(key::isMarchEquipment, 1).with(key::MarchEquipmentID, costume::kFestivalDoll),
         "loops/festival-flute"}};
    for (const Case& worn : cases) {
        SCOPED_TRACE(worn.tune);
        start(rich(worn.save.hunger(100)));
        EXPECT_TRUE(audio.looping(worn.tune));
        EXPECT_EQ(audio.timesPlayed(worn.tune), 1);
        // A meal and the minutes of hunger each show the costumes again.
        feed(*this, 1);
        // Long enough for hunger to change several times, which must not start the tune again.
        wait(3min);
        EXPECT_TRUE(audio.looping(worn.tune));
        EXPECT_EQ(audio.timesPlayed(worn.tune), 1);

        tap("sleepButton_off");
        frames(2);
        EXPECT_FALSE(audio.looping(worn.tune));
        tap("sleepButton_on");
        frames(2);
        EXPECT_TRUE(audio.looping(worn.tune));
        // Sleep stopped the tune, so waking starts it a second time; this is the one place where
        // the count may rise.
        EXPECT_EQ(audio.timesPlayed(worn.tune), 2);
        for (const char* silent : {"loops/little-bells", "loops/hand-drum"})
            EXPECT_EQ(audio.timesPlayed(silent), 0) << silent;
    }
}

TEST_F(Costumes, TwoPiecesCombineAndAThirdStandsAlone) {
    start(rich(wearing(adult(), 0)));
    openCard("normalCostume7");
    EXPECT_THAT(text("costumeChange"), HasSubstr("Combines with the Straw Hat"));
    tap("costumeBuyButton");
    frames(3);
    EXPECT_THAT(onAdult(), ElementsAre("seaside_holiday"));
    // Piece 0 worn and piece 7 chosen give 3, as in row 0, column 7 of the grid in the next test.
    // The piece bought last keeps its own number beside the combination.
    EXPECT_EQ(saved(key::OverlapEquipmentID), 3);
    EXPECT_EQ(saved(key::EquipmentID), 7);

    // A combination does not take a third piece, although 7 and 3 alone would give 6. Now a single
    // scarf is worn, so the next purchase, 1 on top of 3, can combine again and gives 27.
    buy("normalCostume3"); // would combine with the swim ring
    EXPECT_THAT(onAdult(), ElementsAre("scarf"));
    EXPECT_EQ(saved(key::isOverlapEquipment), 0);

    buy("normalCostume1");
    EXPECT_THAT(onAdult(), ElementsAre("snowman"));
    takeOff();
    EXPECT_THAT(onAdult(), ElementsAre("top_hat")) << "the later piece is still worn, so it is seen";
}

TEST_F(Costumes, EveryPairCombinesAsTheGridSays) {
    constexpr int X = -1;
    // Rows are the piece worn, columns the piece chosen, and X means no combination. The grid is
    // symmetric, so the order of buying does not matter, and piece 6 combines with nothing. The
    // diagonal is not empty: 4, 5, 7 and 9 have a combination with themselves, such as 30 for 9
    // and 9.
    constexpr std::array<std::array<int, 10>, 10> kGrid{{{X, X, X, 25, 24, X, X, 3, 19, 11},
                                                         {X, X, X, 27, 26, X, X, 4, 20, 12},
                                                         {X, X, X, 31, X, 28, X, 5, 21, 13},
                                                         {25, 27, 31, X, X, 1, X, 6, 17, 14},
                                                         {24, 26, X, X, 0, X, X, 7, 22, 15},
                                                         {X, X, 28, 1, X, 2, X, 8, 18, 10},
                                                         {X, X, X, X, X, X, X, X, X, X},
                                                         {3, 4, 5, 6, 7, 8, X, 9, 23, 16},
                                                         {19, 20, 21, 17, 22, 18, X, 23, X, 29},
                                                         {11, 12, 13, 14, 15, 10, X, 16, 29, 30}}};
    start(adult());
    // Goes on to 14 to cover pieces beyond the grid, which must not combine on this date. The test
    // on both numbers also keeps the lookup inside the array.
    for (int worn = 0; worn < 15; ++worn)
        for (int chosen = 0; chosen < 15; ++chosen)
            EXPECT_EQ(component<CheckOverlap>().combinationOf(worn, chosen).value_or(X),
                      worn < 10 && chosen < 10 ? kGrid[worn][chosen] : X)
                << worn << " and " << chosen;

    // Pieces 11 and 3 gave nothing in the loop above; on this day in March they give 32, so the
    // answer depends on the clock.
    clock.set("2026-03-10T10:00:00+09:00");
    start(adult());
    EXPECT_EQ(component<CheckOverlap>().combinationOf(11, 3), 32);
}

TEST_F(Costumes, ANightCostumeShowsOnlyInSleepAndKeepsTheDays) {
    start(rich(wearing(adult(), 1)).asleep().at(key::AutoCleanLast_at, -5h));
    EXPECT_THAT(onAdult(), IsEmpty());
    // Each purchase of this costume draws one of eight masks, and the mask's number is the draw
    // plus one: 4 shows mask_5 and 1 shows mask_2.
    dice.next(8, {4, 1});
    buy("nightCostume3");
    EXPECT_THAT(onAdult(), ElementsAre("mask_5"));
    // The save put the last cleaning five hours back, so a time within three seconds of now shows
    // that the purchase renewed it.
    EXPECT_LT(clock.now() - *LocalTime::parse(saved(key::AutoCleanLast_at)), 3s);
    buy("nightCostume3");
    EXPECT_THAT(onAdult(), ElementsAre("mask_2"));
    // No further draw is prepared: the mask has to come from the save.
    restart();
    EXPECT_THAT(onAdult(), ElementsAre("mask_2"));

    tap("sleepButton_on");
    frames(2);
    EXPECT_THAT(onAdult(), ElementsAre("top_hat"));
    // The night costume is hidden while awake but still owned by the save, just as the top hat was
    // during sleep.
    EXPECT_EQ(saved(key::isNightEquipment), 1);

    start(rich(baby()).asleep());
    buy("nightCostume1");
    EXPECT_THAT(onBaby(), ElementsAre("quilt"));
    takeOff();
    EXPECT_THAT(onBaby(), IsEmpty());
}

TEST_F(Costumes, BabyCostumesHaveSpecialPricesAndForms) {
    // Thirty seconds before April. The 40 seconds spent minimised cross midnight, so the piece
    // changes from monthly_3 to monthly_4 and its price from 1500 to 2000.
    clock.set("2025-03-31T23:59:30+09:00");
    start(rich(baby()));
    EXPECT_EQ(buy("mounthlyBtn_baby"), 1500);
    EXPECT_THAT(onBaby(), ElementsAre("monthly_3"));
    minimiseFor(40s);
    wait(2s);
    EXPECT_THAT(onBaby(), ElementsAre("monthly_4")) << "last month's piece must not stay on";
    EXPECT_EQ(buy("mounthlyBtn_baby"), 2000);
    EXPECT_EQ(buy("babyCostume14"), 2000);

    // The price is 300 plus a draw below 2400, so 2399 gives 2699 and 0 gives 300, the two ends of
    // the range. A separate draw of five picks the kind of sushi: 3 is maguro and 4 is ebi.
    dice.next(2400, {2399, 0});
    dice.always(5, 3);
    EXPECT_EQ(buy("babyCostume7"), 2699);
    EXPECT_THAT(onBaby(), ElementsAre("maguro_sushi"));
    dice.always(5, 4);
    EXPECT_EQ(buy("babyCostume7"), 300);
    restart();
    EXPECT_THAT(onBaby(), ElementsAre("ebi_sushi"));

    buy("babyCostume4");
    // Changes the form of the octopus that is already worn; buying it again brings back the clean
    // form.
    component<Equipment>().inkOctopus();
    frames(2);
    EXPECT_THAT(onBaby(), ElementsAre("ganmen_sumi"));
    buy("babyCostume4");
    EXPECT_THAT(onBaby(), ElementsAre("ganmen_tako"));
}

TEST_F(Costumes, GrowingUpKeepsTheSwimRingClosesABabysCardAndLeavesNormalPricesAlone) {
    // Growth stands just short of adulthood, which has to come within the 70 seconds below while a
    // baby's card is open.
    start(rich(baby()).growth(389).with(key::isBabyEquipment, 1).with(key::EquipmentID, 2));
    openCard("babyCostume14");
    waitUntil([this] { return shown("everydayShelf"); }, 70s);
    EXPECT_FALSE(shown("EquipmentPanel"));
    tap("panel2Back");
    wait(5s);
    // As an adult's piece, number 2 would be the moustache. The swim ring shows that the baby's
    // costume was carried over and the number not simply reused.
    EXPECT_THAT(onAdult(), ElementsAre("swim_ring"));
    EXPECT_EQ(buy("normalCostume6"), 2400);
}

TEST_F(Costumes, TakingOffAsksFirstAndTheEndOfLifeClosesTheWardrobe) {
    start(rich(wearing(adult(), 1)).growth(4319));
    // The first question is declined, which must leave the costume on. The second is left open, so
    // both the panel and the question are on screen when life ends.
    for (const char* control : {"tab2", "takeOffButton", "takeOffPanelBack", "takeOffButton"})
        tap(control);
    EXPECT_EQ(saved(key::isEquipment), 1);

    waitUntil([this] { return saved(key::isReincarnation) == 1; }, 70s);
    frames(2);
    EXPECT_FALSE(shown("panel2") || shown("takeOffPanel"));
}

TEST_F(Costumes, SavedNumbersOutsideTheCatalogueLeaveTheWardrobeUsable) {
    for (const int wild : {-1, 34, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(wild);
        Save save = rich(adult());
        // Purchases leave one day family switched on; here all the flags are on together, each
        // pointing at a number without a costume.
        for (const IntKey flag : {key::isEquipment, key::isNightEquipment, key::isBabyEquipment,
                                  key::isOverlapEquipment, key::isNekoEquipment, key::isGiftEquipment,
                                  key::isFebruaryEquipment, key::isMarchEquipment, key::IsChinnanago})
            save = save.with(flag, 1);
        for (const IntKey number :
             {key::EquipmentID, key::NightEquipmentID, key::BabyEquipmentID, key::OverlapEquipmentID,
              key::NekoEquipmentID, key::GiftEquipmentID, key::FebruaryEquipmentID, key::MarchEquipmentID,
              key::NightEquipmentRandom, key::BabyTakoEquipmentID, key::BabySushiEquipmentID})
            save = save.with(number, wild);
        start(save);
        EXPECT_THAT(onAdult(), IsEmpty());
        // One purchase must put the save in order again: seeing the scarf alone means that none of
        // the other flags still has an effect.
        buy("normalCostume3");
        EXPECT_THAT(onAdult(), ElementsAre("scarf"));
    }
}

TEST_F(Costumes, EveryCostumeHasACardOfItsOwn) {
    start(adult());
    tap("tab2");
    const EquipmentData catalogue = Tables::load().equipment;
    std::set<std::string> descriptions;
    // Shows the card directly and chooses by number, so costumes that an adult could not reach on
    // the shelves, such as the baby's, are covered too.
    object("EquipmentPanel").show();
    for (const Family family : {Family::Normal, Family::Night, Family::Baby, Family::Neko, Family::Gift,
                                Family::February, Family::March})
        for (int number = 0; number < std::ssize(catalogue[family]); ++number) {
            component<Equipment>().choose(family, number);
            frames(1);
            descriptions.insert(text("costumeAbout"));
        }
    // A set keeps equal texts once, so two costumes with the same description would lower the
    // total. Adding a costume to one of these families changes the number expected here.
    EXPECT_EQ(descriptions.size(), 44u);
}

using Marks = GameTest;

TEST_F(Marks, ShowOnTheModels) {
    struct Case {
        Save save;
        std::vector<const char*> shown;
        std::vector<const char*> hidden;
    };
    const Save ill = adult().at(key::Cold_Last_at, {}).at(key::Giragira_Last_at, {});
    // Opposites are tested in both directions: isHeat 1 shows red_kage and hides blue_kage, and 2
    // does the reverse; isAlbino does the same with albino and melanin. The sleeping case shows
    // that bikkuri goes away in sleep while the fever's red_kage stays.
    const std::vector<Case> cases{
        {adult(),
         {},
         {"ikura", "kuma", "red_kage", "blue_kage", "bikkuri", "eyes", "albino", "melanin", "jara"}},
        {ill.with(key::isHeat, 1), {"red_kage", "yoko_shiwa", "bikkuri"}, {"blue_kage", "giragira"}},
        {ill.with(key::isHeat, 2).with(key::isGiragira, 1),
         {"blue_kage", "yoko_shiwa", "giragira"},
         {"red_kage", "bikkuri"}},
        {ill.with(key::isHeat, 1).asleep(), {"red_kage", "eyes"}, {"bikkuri"}},
        {adult().hunger(250).with(key::isGessori, 1).with(key::isAlbino, 2),
         {"gessori", "eyes", "melanin"},
         {"albino"}},
        {adult()
             .with(key::isAlbino, 1)
             .with(key::isHoppe, 1)
             .with(key::isKuma, 1)
             .with(key::isDecember_NonStar, 1),
         {"albino", "ikura", "kuma", "monthly_12_star"},
         {"melanin", "tebukuro_off"}},
    };
    for (const Case& condition : cases) {
        start(condition.save);
        for (const char* id : condition.shown)
            EXPECT_EQ(parameter("AdultObj", id), Parameter::kShown) << id;
        for (const char* id : condition.hidden)
            EXPECT_EQ(parameter("AdultObj", id), Parameter::kHidden) << id;
    }
}

TEST_F(Marks, TheLetteringRisesForEightSecondsAndStartsOver) {
    allowDebugging();
    start(adult());
    tapDebug("Costumes", "Lettering");
    const auto height = [this] { return parameter("AdultObj", "DJ_moji_motion"); };
    EXPECT_EQ(parameter("AdultObj", "DJ_moji_1"), Parameter::kShown);
    // waitUntil returns the time that passed, so this measures the rise itself: above 29 after
    // about eight seconds. One second later the height must be back at its hidden value.
    EXPECT_NEAR(waitUntil([&] { return height() > 29; }).count(), 8, 0.7);
    wait(1s);
    EXPECT_EQ(height(), Parameter::kHidden);
}

} // namespace
} // namespace morqi
