/*
 * Tries out the two toys, the walking crabs and the plush, which share the toy panel and replace
 * one another. Crabs have two states: those that walk are forgotten at a restart, while those
 * eaten with a meal are kept in isKani until the next meal brings them back. The plush wears out
 * with time, at a pace set by the personality, and plushPicture() turns the minutes into a
 * picture. feed() and crabsSeen() carry the crab tests.
 */
#include "game/core/GameManager.h"
#include "game/visitor/ToyController.h"
#include "harness/CompanyTest.h"

namespace morqi {
namespace {

class Toys : public CompanyTest {
protected:
    int crabsSeen() const {
        return static_cast<int>(std::ranges::count_if(
            std::array{0, 1, 2}, [&](int number) { return shown("KaniObjList" + std::to_string(number)); }));
    }
    // The count of meals is read before the first tap, so that the wait ends with this meal and
    // not with an earlier one. The creature must be hungry enough to eat and the food affordable,
    // or the wait fails.
    void feed(int food) {
        const int meals = saved(key::EatFood.at(food));
        tap("tab1");
        tap("foodChoice" + std::to_string(food));
        tap("eatButton");
        waitUntil([&] { return saved(key::EatFood.at(food)) > meals; });
    }
};

TEST(Plush, WearsOutAtThePaceOfThePersonality) {
    struct Case {
        int personality, minutes, picture;
    };
    // The last picture bears the number of the personality and comes after ten minutes for each of
    // its points: 30 minutes for 3, 10 for 1 and 100 for 10. One minute earlier the picture is
    // still the one before. Negative minutes or personalities give 0, and a huge personality stops
    // at picture 10 without overflowing.
    for (const auto [personality, minutes, picture] : {Case{3, -50, 0},
                                                       {3, 2, 0},
                                                       {3, 3, 1},
                                                       {3, 29, 2},
                                                       {3, 30, 3},
                                                       {4, 17, 3},
                                                       {1, 9, 0},
                                                       {1, 10, 1},
                                                       {10, 99, 9},
                                                       {10, 100, 10},
                                                       {2'000'000'000, 500, 10},
                                                       {-4, 0, 0}})
        EXPECT_EQ(plushPicture(personality, minutes), picture) << personality << " after " << minutes;
}

TEST_F(Toys, CrabsDropOneByOneWalkToAndFroAndLeaveTogether) {
    start(adult());
    tap("ToyOffButton");
    // Each tap adds a crab up to three, the fourth sends them all away, and the fifth begins again
    // with one.
    for (const int expected : {1, 2, 3, 0, 1}) {
        tap("crabButton");
        EXPECT_EQ(crabsSeen(), expected);
        EXPECT_EQ(shown("ToyOnButton"), expected > 0);
    }

    // It lands on the sand and walks from one end of its lane to the other and back.
    const SceneObject crab = object("KaniObjList0");
    const float leftEnd = object("kaniMovePosition_left0").position().x;
    const float rightEnd = object("kaniMovePosition_right0").position().x;
    // A lane of some length is needed here, or one crab position could meet both ends and the walk
    // would prove nothing.
    ASSERT_GT(rightEnd - leftEnd, 2.5f);
    waitUntil([&] { return crab.position().x < leftEnd + 0.01f && crab.position().y < -2; }, 8s);
    waitUntil([&] { return crab.position().x > rightEnd - 0.01f; }, 8s);
    waitUntil([&] { return crab.position().x < leftEnd + 0.01f; }, 8s);
}

TEST_F(Toys, CrabsAreEatenWithTheirFoodAndGoHomeAtTheNextMeal) {
    start(adult().hunger(200).points(5000));
    tap("ToyOffButton");
    tap("crabButton");
    tap("crabButton");
    tap("panel6Back");
    feed(5);
    EXPECT_EQ(crabsSeen(), 0);
    // Only crabs that were out are marked as eaten: of the three places, the second is taken and
    // the third is not.
    EXPECT_EQ(saved(key::isKani[1]), 1);
    EXPECT_EQ(saved(key::isKani[2]), 0);

    waitUntilShown("sideButton", 15s);
    EXPECT_FALSE(shown("ToyOffButton"));
    feed(0);
    EXPECT_EQ(crabsSeen(), 2);
    // The crabs come back on the sand, below -2, and have left through the top, above 5, six
    // seconds later. Only then is the toy button offered again.
    EXPECT_LT(object("KaniObjList1").position().y, -2);
    wait(6s);
    EXPECT_GT(object("KaniObjList1").position().y, 5);
    EXPECT_EQ(saved(key::isKani[0]), 0);
    EXPECT_TRUE(shown("ToyOffButton"));
    EXPECT_FALSE(shown("ToyOnButton"));
}

TEST_F(Toys, EatenCrabsOutlastARestart) {
    start(adult().hunger(200).with(key::isKani[0], 1));
    EXPECT_FALSE(shown("ToyOffButton"));
    feed(0);
    EXPECT_EQ(crabsSeen(), 1);
}

TEST_F(Toys, PlushAndCrabsTakeEachOthersPlace) {
    start(adult());
    tap("ToyOffButton");
    tap("crabButton");
    tap("plushButton");
    EXPECT_EQ(crabsSeen(), 0);
    EXPECT_TRUE(shown("NuiObj"));
    tap("crabButton");
    EXPECT_FALSE(shown("NuiObj"));

    // Tapping the same toy twice puts it away, so the plush is out after the first tap and gone
    // after the second.
    tap("plushButton");
    tap("plushButton");
    EXPECT_FALSE(shown("NuiObj"));
    EXPECT_EQ(saved(key::isNui), 0);
}

TEST_F(Toys, PlushAgesWhileThePlayerIsAwayAndIsDroppedAnewAfterARestart) {
    start(adult().with(key::personality, 4));
    tap("ToyOffButton");
    tap("plushButton");
    minimiseFor(17min);
    EXPECT_EQ(art("NuiObj"), "toys/plush#3");
    // The 17 minutes before count too: 17 + 23 = 40, which is ten for each point of personality 4
    // and so brings its last picture.
    leaveFor(23min);
    EXPECT_EQ(art("NuiObj"), "toys/plush#4");
    EXPECT_LT(object("NuiObj").position().y, -2);

    tap("ToyOffButton");
    // After a restart the first tap drops a new plush with picture 0, where within one session it
    // would have put the old one away.
    tap("plushButton");
    EXPECT_TRUE(shown("NuiObj"));
    EXPECT_EQ(art("NuiObj"), "toys/plush#0");
}

TEST_F(Toys, WalkingCrabsAreGoneAfterARestartAndThePlushAfterAReload) {
    start(adult());
    tap("ToyOffButton");
    tap("crabButton");
    tap("crabButton");
    tap("panel6Back");
    restart();
    EXPECT_EQ(crabsSeen(), 0);
    tap("ToyOffButton");
    // Had the two crabs been remembered, this tap would have made three.
    tap("crabButton");
    EXPECT_TRUE(shown("KaniObjList0"));
    EXPECT_EQ(crabsSeen(), 1);

    tap("plushButton");
    tap("panel6Back");
    // The count is taken before the reload is asked for, so that the wait ends only when a new
    // scene has really come up.
    const int scenes = engine().sceneCount();
    component<GameManager>().ReloadScene_void();
    waitUntil([&] { return engine().sceneCount() > scenes; });
    wait(1.5s);
    EXPECT_FALSE(shown("NuiObj"));
    EXPECT_EQ(saved(key::isNui), 0);
    expectEverydayLife();
}

} // namespace
} // namespace morqi
