#include "game/event/GhostController.h"
#include "harness/GameTest.h"

#include <QQuickItem>

namespace morqi {
namespace {

class Ghosts : public GameTest {
protected:
    /// A letter for each ghost: b for a baby and a for an adult, in capitals for a zombie.
    std::string haunting() const {
        const std::map<std::string, char> letters{{"ghost/baby", 'b'},
                                                  {"ghost/adult", 'a'},
                                                  {"ghost/baby-zombie", 'B'},
                                                  {"ghost/adult-zombie", 'A'}};
        std::string ghosts;
        for (const QQuickItem* picture : object("GhostParent").item().findChildren<QQuickItem*>("obakeImage"))
            ghosts += letters.at(picture->property("art").toString().toStdString());
        return ghosts;
    }
};

TEST_F(Ghosts, TheDeathsDecideHowManyAndWhich) {
    struct Case {
        int deaths, adults, babies;
        const char* ghosts;
    };
    start(adult());
    auto& controller = component<GhostController>();
    for (const Case& past :
         {Case{0, 0, 0, ""}, Case{-4, 1, 1, ""}, Case{3, 0, 0, "bbb"}, Case{2, 2, 0, "aa"},
          Case{7, 2, 5, "aabbbbb"}, Case{5, 3, 1, "baaaa"}, Case{4, 2, 2, "aabb"},
          Case{12, 2, 3, "BAbabbbbbb"}, Case{12, 3, 1, "BAaaaaaaaa"}, Case{10, 2, 2, "BAbaaaaaaa"},
          Case{15, 0, 4, "Bbbbbbbbbb"}, Case{999, 999, 0, "Aaaaaaaaaa"}}) {
        controller.ghostCalculation(past.deaths, past.adults, past.babies);
        EXPECT_EQ(haunting(), past.ghosts);
        controller.DestroyGhost();
    }
}

TEST_F(Ghosts, OneSetHauntsEachSleep) {
    start(adult().with(key::NumberOfDeaths, 2).with(key::NumberOfDeaths_adult, 2));
    EXPECT_EQ(haunting(), "");
    tap("sleepButton_off");
    component<GhostController>().checkGhost();
    EXPECT_EQ(haunting(), "aa");
    leaveFor(5min);
    EXPECT_EQ(haunting(), "aa");
    wait(3s);
    tap("sleepButton_on");
    EXPECT_EQ(haunting(), "");
    wait(12s); // nothing of them runs on
}

TEST_F(Ghosts, EveryStartIsInTheOpenWaterClearOfTheButtons) {
    // How far a ghost usually strays up or down over its crossings: it should stay in the water meanwhile.
    constexpr double kUsualStray = 200;
    start(adult());
    // The water's top and foot are where the header and the tabs really are, so this holds as they move.
    const double headerFoot = onCanvas("hungerSlider").bottom();
    const double tabsTop = onCanvas("tab0").top();
    constexpr std::array kButtons{"sleepButton_off", "ToyOffButton", "hospitalityButton",
                                  "ChinnanagoButtonObj_ON"};

    auto& controller = component<GhostController>();
    std::vector<QRectF> starts;
    for (unsigned tenthsAcross = 0; tenthsAcross < 10; ++tenthsAcross)
        for (unsigned tenthsUp = 0; tenthsUp < 10; ++tenthsUp) {
            dice.next(10, {tenthsAcross, tenthsUp});
            const unsigned index = 10 * tenthsAcross + tenthsUp;
            controller.createInstantiateGhost(static_cast<int>(index), false, false);
            const QRectF ghost = onCanvas(object("ベビおばけ_" + std::to_string(index)).child("obakeImage"));
            starts.push_back(ghost);
            SCOPED_TRACE(testing::Message() << tenthsAcross << ", " << tenthsUp);
            EXPECT_GE(ghost.top() - kUsualStray, headerFoot);
            EXPECT_LE(ghost.bottom() + kUsualStray, tabsTop);
            for (const char* button : kButtons)
                EXPECT_FALSE(ghost.intersects(onCanvas(button))) << "over " << button;
            controller.DestroyGhost();
        }
    // Ten must be told apart, so the grid is spread over the water rather than heaped in one place, and
    // ghosts a row apart, which pass each other all the time, overlap by no more than a third of a ghost.
    const auto [highest, lowest] = std::ranges::minmax(starts, {}, &QRectF::top);
    const auto [leftmost, rightmost] = std::ranges::minmax(starts, {}, &QRectF::left);
    EXPECT_GE(lowest.center().y() - highest.center().y(), 0.5 * (tabsTop - headerFoot));
    EXPECT_GE(rightmost.center().x() - leftmost.center().x(), leftmost.width());
    EXPECT_GE(starts[0].center().y() - starts[1].center().y(), 2.0 / 3 * starts[0].height());
}

TEST_F(Ghosts, AGhostNearAnEdgeSlipsOutUnseenThenCrossesFadingInAndOut) {
    start(adult());
    dice.next(10, {9, 5});
    dice.next(2, {0});
    dice.always(5, 1);
    component<GhostController>().createInstantiateGhost(0, false, false);
    const SceneObject ghost = object("ベビおばけ_0");
    const Image picture(ghost.child("obakeImage"));
    const float height = ghost.localPosition().y;

    wait(1.9s);
    EXPECT_EQ(ghost.scale().x, -1);
    EXPECT_EQ(picture.opacity(), 0);
    waitUntil([&] { return ghost.scale().x == 1; }, 0.3s);
    EXPECT_NEAR(ghost.position().x, object("movePosition_right").position().x, 0.05);
    EXPECT_NEAR(ghost.localPosition().y, height + 200, 4);

    wait(1s);
    EXPECT_NEAR(picture.opacity(), 1, 0.001);
    EXPECT_NEAR(waitUntil([&] { return ghost.scale().x == -1; }).count() + 1, 10, 2.1);
    EXPECT_NEAR(picture.opacity(), 0, 0.03);
    EXPECT_NEAR(ghost.position().x, object("movePosition_left").position().x, 0.05);
    EXPECT_NEAR(ghost.localPosition().y, height, 4);
}

} // namespace
} // namespace morqi
