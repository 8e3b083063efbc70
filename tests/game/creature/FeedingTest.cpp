/*
 * Plays meals from the food card to the last bite and checks hunger, points, pictures, faces and
 * music along the way. A test starts from a prepared save, buys through openFoodCard, serve or
 * feed, and stops at awaitBite or awaitEndOfMeal before it reads the saved values. Where it stops
 * matters, because paying, landing, biting and the return of the menu happen at different moments.
 * The Hunger tests let minutes pass instead, and the later ones break into a meal with an enemy, a
 * minimised game or a death.
 */
#include "game/core/DeathManagement.h"
#include "game/costume/Equipment.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/visitor/ToyController.h"
#include "harness/GameTest.h"
#include "harness/Meals.h"

namespace morqi {
namespace {

using Feeding = GameTest;
using Hunger = GameTest;

constexpr int kFlakes = 0;
constexpr int kKrill = 1;       // liked
constexpr int kSeaweedRoll = 2; // disliked

Save hungryAdult() {
    return adult().hunger(200).points(5000);
}

TEST_F(Hunger, GrowsByTheMinuteOnlyInAHatchedCreatureThatIsAwake) {
    const std::vector<std::pair<Save, int>> cases{
        {baby().hunger(10), 11}, {adult().hunger(10), 11}, {adult().hunger(10).asleep(), 10}, {egg(), 0}};
    for (const auto& [save, expected] : cases) {
        start(save);
        // 62 seconds take in one minute tick with a little to spare and end well before the
        // second.
        wait(62s);
        EXPECT_EQ(saved(key::hungerPoint), expected);
    }
}

TEST_F(Hunger, EmaciatesAtFourFifthsOfTheLimitAndKillsAtTheLimit) {
    // A baby's limit is 60, so four fifths are 48: one tick takes 47 there.
    start(baby().hunger(47));
    EXPECT_EQ(saved(key::isGessori), 0);
    wait(62s);
    EXPECT_EQ(parameter("BabyObj", "gessori"), Parameter::kShown);
    // The slider shows what is left before the limit: 60 - 48 = 12.
    EXPECT_EQ(Slider(object("hungerSlider")).value(), 12);

    // One short of the limit is still alive after loading; the tick to 60 kills.
    start(baby().hunger(59));
    EXPECT_EQ(saved(key::isDead), 0);
    wait(62s);
    EXPECT_TRUE(shown("GameOverPanel"));
    EXPECT_EQ(text("infoText"), "MorQi had no yum-yum and died.");
}

TEST_F(Hunger, TheBabysitterKeepsTheBabyFedAndLeavesOnTimeEvenInItsSleep) {
    start(baby().hunger(30).asleep().with(key::isBabySitter, 1).with(key::BabySitterTime, 2));
    wait(62s);
    EXPECT_EQ(saved(key::hungerPoint), 0);
    EXPECT_EQ(text("BabySitterText"), "残り 1分");
    // This ends 134 seconds after the start, 14 past the second tick, which leaves time for the
    // baby to be back in view.
    wait(72s);
    EXPECT_EQ(saved(key::isBabySitter), 0);
    EXPECT_TRUE(shown("BabyObj"));
}

TEST_F(Feeding, AMealIsPaidForFallsAndIsEatenWhereItLies) {
    start(hungryAdult());
    openFoodCard(*this, foodId::kInky);
    const int before = saved(key::MorqiPoint);
    tap("eatButton");
    // Inky costs 270. Points go on being earned while the tap is handled, hence the tolerance.
    EXPECT_NEAR(saved(key::MorqiPoint), before - 270, 2);
    EXPECT_FALSE(shown("eatPanel") || shown("panel1") || shown("sideButton"));
    EXPECT_EQ(art("rice1"), "food/ink-pasta#falling");

    wait(4.1s);
    EXPECT_TRUE(shown("rice2"));
    EXPECT_EQ(art("rice2"), "food/ink-pasta#lying");
    // Landing does not feed. Hunger stays at 200 until the creature has reached ricePoint and
    // bitten.
    EXPECT_EQ(saved(key::hungerPoint), 200);

    awaitBite(*this);
    EXPECT_NEAR(object("player").position().x, object("ricePoint").position().x, 0.01);
    EXPECT_NEAR(object("player").position().y, object("ricePoint").position().y, 0.01);
    EXPECT_EQ(saved(key::hungerPoint), 0);
    EXPECT_EQ(saved(key::EatFood[foodId::kInky]), 1);
    // The menu returns about a second after the bite, not with it.
    wait(1.1s);
    EXPECT_TRUE(shown("sideButton"));
}

TEST_F(Feeding, ReliefIsAShareOfTheStagesLimit) {
    struct Case {
        int growth, hunger, food, left;
    };
    // The limits at these ages are 60, 290, 360 and 480. Krill takes off half of the limit, 200 -
    // 145 = 55, and flakes three tenths, 400 - 144 = 256. In the last case flakes are worth 87
    // against a hunger of 20, and the result stops at 0 instead of going negative.
    for (const Case& c :
         {Case{100, 40, kKrill, 10}, Case{500, 200, kKrill, 55}, Case{2000, 359, foodId::kInky, 0},
          Case{3500, 400, kFlakes, 256}, Case{500, 20, kFlakes, 0}}) {
        start(egg().growth(c.growth).hunger(c.hunger).points(1000));
        feed(*this, c.food);
        EXPECT_EQ(saved(key::hungerPoint), c.left) << c.growth << " minutes old, food " << c.food;
    }
}

TEST_F(Feeding, TheButtonIsDimmedUntilThePointsSufficeAndDuringAMeal) {
    start(adult().hunger(200).points(70));
    openFoodCard(*this, kKrill);
    EXPECT_FALSE(tryTap("eatButton"));
    // Points come in by themselves, so the test just waits until there are enough for krill.
    waitUntil([&] { return saved(key::MorqiPoint) >= 90; });
    frames(1);
    tap("eatButton");

    openFoodCard(*this, kFlakes);
    EXPECT_FALSE(tryTap("eatButton"));
    awaitEndOfMeal(*this);
    frames(1);
    EXPECT_TRUE(tryTap("eatButton"));
}

TEST_F(Feeding, TheThirdMealOnAFullStomachFattens) {
    // A hunger of 7 is too much for a full stomach and 6 is not. Two such meals are already
    // counted, so the third sets isFat and puts the count back to 0.
    start(adult().hunger(7).with(key::fatPoint, 2));
    feed(*this, kFlakes);
    EXPECT_EQ(saved(key::isFat), 0);

    start(adult().hunger(6).with(key::fatPoint, 2));
    feed(*this, kFlakes);
    EXPECT_EQ(saved(key::isFat), 1);
    EXPECT_EQ(saved(key::fatPoint), 0);
}

TEST_F(Feeding, EachFoodBringsItsFaceForAWhile) {
    struct Case {
        Save save;
        const char* model;
        int food;
        unsigned draw;
        std::string face;
    };
    // The surprise shows its face on a draw of 30 and not on 31. The 99 elsewhere stays above the
    // draws that bring crumbs. In the last case unlike_food holds 0, which is also the number of
    // the flakes, and still no face may appear.
    const std::vector<Case> cases{{hungryAdult(), "AdultObj", kKrill, 99, "hanaana"},
                                  {baby().points(500), "BabyObj", kKrill, 99, "hanaana"},
                                  {hungryAdult(), "AdultObj", kSeaweedRoll, 99, "siwa"},
                                  {hungryAdult(), "AdultObj", foodId::kMedicine, 99, "siwa"},
                                  {hungryAdult(), "AdultObj", foodId::kSurprise, 30, "bikkuri"},
                                  {hungryAdult(), "AdultObj", foodId::kSurprise, 31, ""},
                                  {hungryAdult().with(key::unlike_food, 0), "AdultObj", kFlakes, 99, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE("food " + std::to_string(c.food));
        start(c.save);
        dice.always(100, c.draw);
        serve(*this, c.food);
        awaitBite(*this);
        wait(1s);
        for (const char* face : {"hanaana", "siwa", "bikkuri"})
            EXPECT_EQ(parameter(c.model, face) > 0, face == c.face) << face;
        // The face is on one second after the bite and gone by the fourth.
        wait(3s);
        for (const char* face : {"hanaana", "siwa", "bikkuri"})
            EXPECT_EQ(parameter(c.model, face), Parameter::kHidden) << face;
        EXPECT_FALSE(component<hunger>().isLunch);
    }
}

TEST_F(Feeding, TheFaceIsForTheFoodEatenAndNotForACardOpenedSince) {
    start(hungryAdult());
    dice.always(100, 99);
    serve(*this, kKrill);
    // This card is still open at the bite. The liked food's face proves that the meal kept its own
    // food number and did not read the one selected last.
    openFoodCard(*this, kSeaweedRoll);
    awaitBite(*this);
    wait(1s);
    EXPECT_EQ(parameter("AdultObj", "hanaana"), Parameter::kShown);
}

TEST_F(Feeding, CrumbsOfALikedFoodStayUntilTheNextMeal) {
    start(hungryAdult());
    // A draw of 19 leaves crumbs and 20 does not. The second meal therefore has to clear the
    // crumbs of the first without adding new ones.
    dice.always(100, 19);
    feed(*this, kKrill);
    EXPECT_EQ(parameter("AdultObj", "tabe_off_on"), Parameter::kShown);
    dice.always(100, 20);
    feed(*this, kKrill);
    EXPECT_EQ(parameter("AdultObj", "tabe_off_on"), Parameter::kHidden);
}

TEST_F(Feeding, MedicineCuresAColdAndBringsTheCalmTuneBack) {
    start(hungryAdult().with(key::isHeat, 1));
    EXPECT_TRUE(audio.looping("music/fever"));
    serve(*this, foodId::kMedicine);
    // Both the cure and the change of tune are due at the bite, so there is no waiting for the end
    // of the meal.
    awaitBite(*this);
    EXPECT_EQ(saved(key::isHeat), 0);
    EXPECT_TRUE(audio.looping("music/calm"));
}

TEST_F(Feeding, TheStrangeFoodMakesOnlyAnAdultGlare) {
    start(baby().points(500));
    feed(*this, foodId::kStrange);
    EXPECT_EQ(audio.timesPlayed("effects/strange-food"), 1);
    // The baby eats it and the sound plays, but the flag stays unset.
    EXPECT_EQ(saved(key::isGiragira), 0);

    start(hungryAdult().with(key::isKuma, 1));
    feed(*this, foodId::kStrange);
    EXPECT_EQ(parameter("AdultObj", "giragira"), Parameter::kShown);
    // The glare puts isKuma aside for its two hours and hands it back afterwards; 121 minutes away
    // go one past that span.
    EXPECT_EQ(saved(key::isKuma), 0);
    leaveFor(121min);
    EXPECT_EQ(saved(key::isKuma), 1);
}

TEST_F(Feeding, ToyCrabsAreEatenWithTheCrabStickAndComeBackWithTheNextMeal) {
    start(hungryAdult());
    auto& toys = component<ToyController>();
    // Two of the three crabs are dropped, with six seconds for each, so the third can show that a
    // crab not in the tank is not marked as eaten.
    for (int crab = 0; crab < 2; ++crab) {
        toys.DropKani();
        wait(6s);
    }
    feed(*this, foodId::kCrab);
    EXPECT_EQ(audio.timesPlayed("effects/crabs-eaten"), 1);
    for (int crab = 0; crab < 3; ++crab) {
        // Here 1 means eaten: crabs 0 and 1 carry it and crab 2 does not, though all three are out
        // of sight.
        EXPECT_EQ(saved(key::isKani.at(crab)), crab < 2);
        EXPECT_FALSE(toys.KaniObjList.at(crab).kaniObj.isShown());
    }
    EXPECT_FALSE(object("ToyOffButton").isShown());

    // Flakes have nothing to do with crabs, so it is the start of another meal that clears the
    // marks and puts them back.
    feed(*this, kFlakes);
    EXPECT_EQ(saved(key::isKani[0]) + saved(key::isKani[1]), 0);
    EXPECT_TRUE(toys.KaniObjList[1].kaniObj.isShown());
    EXPECT_TRUE(object("ToyOffButton").isShown());
}

TEST_F(Feeding, TheCalendarAndTheCostumeChangeHowAFoodIsServed) {
    struct Case {
        const char* day;
        Save save;
        int food;
        const char* lying;
        bool falls;
    };
    const Save inMarchCostume = hungryAdult().with(key::isMarchEquipment, 1);
    // The July day changes krill but leaves medicine as it is, and the same day a year later
    // changes nothing. In March it is the costume flag that is set along with the date.
    const std::vector<Case> cases{
        {"2025-07-07", hungryAdult(), kKrill, "food/krill-noodle", false},
        {"2025-07-07", hungryAdult(), foodId::kMedicine, "food/medicine#lying", true},
        {"2026-07-07", hungryAdult(), kKrill, "food/krill#lying", true},
        {"2025-03-10", inMarchCostume, kKrill, "food/krill-ricecake#lying", true}};
    for (const Case& c : cases) {
        clock.set(std::string(c.day) + "T12:00:00+09:00");
        start(c.save);
        serve(*this, c.food);
        wait(2s);
        // Two seconds in, a falling food has dropped below a height of 5, while the noodle served
        // in July is still above it.
        EXPECT_EQ(object("rice1").position().y < 5, c.falls) << c.lying;
        wait(2.1s);
        EXPECT_EQ(art("rice2"), c.lying);
    }
}

TEST_F(Feeding, AprilsPieceTurnsAFoodIntoACarrot) {
    clock.set("2025-04-10T12:00:00+09:00");
    start(hungryAdult().with(key::EquipmentID, costume::kMonthPiece));
    openFoodCard(*this, kKrill);
    // At the last moment, since it comes off at the next display.
    component<Equipment>().isEquipment = true;
    tap("eatButton");
    EXPECT_EQ(art("rice1"), "food/krill-carrot#falling");
    // The carrot was settled at purchase and has to last through the landing.
    wait(4.1s);
    EXPECT_EQ(art("rice2"), "food/krill-carrot#lying");
}

TEST_F(Feeding, MinimisingDuringTheFallLeavesOneHelping) {
    start(hungryAdult());
    serve(*this, kFlakes);
    // Ten seconds away outlast the fall of about four. Afterwards the food lies on the sand and
    // the falling piece is back at its starting point, so the two are not in the water together.
    minimiseFor(10s);
    wait(1s);
    EXPECT_TRUE(shown("rice2"));
    EXPECT_EQ(object("rice1").position(), object("ricePointBefore").position());
}

TEST_F(Feeding, AMealThatAnEnemyBrokeIntoIsFinishedAfterwards) {
    start(hungryAdult());
    serve(*this, kFlakes);
    // An open card gives the enemy something to close when it arrives.
    openFoodCard(*this, kKrill);
    auto& enemies = component<LotteryEnemy>();
    enemies.Void_AppearanceEnemyCoroutine(2);
    wait(10s);
    EXPECT_FALSE(shown("eatPanel"));
    EXPECT_EQ(saved(key::hungerPoint), 200);

    // The number of blows depends on the kind of enemy, so the loop strikes until isEnemyMove
    // reports that this one is leaving.
    while (!enemies.isEnemyMove)
        enemies.stopEnemy();
    awaitEndOfMeal(*this);
    EXPECT_EQ(saved(key::EatFood[kFlakes]), 1);
    wait(1.1s);
    EXPECT_TRUE(tryTap("tab1"));
}

TEST_F(Feeding, ItSwimsBackToTheFoodFromWhereverAnEnemyLeftIt) {
    const Save defended = hungryAdult().with(key::isJara, 1);
    for (const Save& save : {hungryAdult(), defended}) {
        start(save);
        serve(*this, kFlakes);
        // By now the creature has left its swimming height for the food, so the enemy interrupts
        // it partway down.
        waitUntil([&] { return object("player").position().y < -1; });
        auto& enemies = component<LotteryEnemy>();
        enemies.Void_AppearanceEnemyCoroutine(2);
        wait(5s);
        // With isJara set the enemy may be gone before a blow is struck. The test of isEnemy ends
        // the loop then, where waiting for isEnemyMove alone could go on for ever.
        while (saved(key::isEnemy) > 0 && !enemies.isEnemyMove)
            enemies.stopEnemy();
        awaitBite(*this);
        EXPECT_NEAR(object("player").position().y, object("ricePoint").position().y, 0.1);
    }
}

TEST_F(Feeding, DeathClosesTheMenu) {
    start(hungryAdult());
    openFoodCard(*this, kKrill);
    component<DeathManagement>().playerDie(DeathCause::Hunger);
    frames(2);
    EXPECT_FALSE(shown("eatPanel") || shown("panel1"));
}

} // namespace
} // namespace morqi
