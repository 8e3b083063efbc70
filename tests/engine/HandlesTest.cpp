/*
 * Exercises the handles through which game code reaches scene objects: positions, visibility, rig
 * parameters, copies of templates and tweens. The Waiting tests cover handles to objects that are
 * not built yet, where writes and listeners are held back until the part appears or the scene
 * goes. The Tweening tests step a known number of frames and compare the position or scale with a
 * value worked out by hand. The suite names are aliases of one fixture, so a test in any of them
 * starts from the same scene.
 */
#include "EngineTest.h"

#include "engine/view/Items.h"
#include "engine/view/Raster.h"

#include <cmath>

namespace morqi {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.x << ", " << arg.y;
    // A NaN coordinate fails as well, since comparisons with it are false.
    return std::abs(arg.x - x) < 0.01 && std::abs(arg.y - y) < 0.01;
}

using Handles = EngineTest;

TEST_F(Handles, WorldPositionsGoThroughAScaledAndMirroredParent) {
    const SceneObject book = object("book");
    // The shelf doubles and mirrors its content: 192 - 2 * 48 = 96 across and -384 + 2 * 96 = -192
    // down. At 192 pixels to a world unit that is 0.5 and -1.
    EXPECT_THAT(book.position(), IsAt(0.5, -1));
    book.setPosition({2, -2});
    // The way back: 2 units are 384 pixels, and (384 - 192) / -2 = -96.
    EXPECT_THAT(book.localPosition(), IsAt(-96, 0));
    stage.window().resize(300, 900);
    EXPECT_THAT(book.position(), IsAt(2, -2));
}

// Only the object's own flag is read, so hiding or showing the shelf leaves the answer for the
// book as it was.
TEST_F(Handles, AnObjectIsShownWhateverItsParentIs) {
    object("shelf").hide();
    EXPECT_TRUE(object("book").isShown());
    object("book").hide();
    object("shelf").show();
    EXPECT_FALSE(object("book").isShown());
}

TEST_F(Handles, MisuseThrowsAndNamesTheObject) {
    // The parameter "inner" belongs to a Rig nested in the fish, so the fish itself must not find
    // it.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { object("nobody").isShown(); }, "no object named \"nobody\""},
        {[&] { object("twin"); }, "more than one object named \"twin\""},
        {[&] { Button(object("box")); }, "\"box\" is no button"},
        {[&] { Model(object("box")); }, "\"box\" is not a Rig"},
        {[&] { Model(object("fish")).parameter("inner"); }, "no parameter \"inner\""},
        {[&] { Model(object("fish")).setBool("entry", true); }, "no property entry"},
        {[&] {
             object("box").setPosition({NAN, 0});
         },
         "not finite"},
        {[&] { object("template").moveTo({}, 1s); }, "not a Node"},
        {[] { SceneObject().show(); }, "not bound"},
        {[] { Parameter().set(1); }, "not bound"},
    };
    for (const auto& [misuse, message] : cases)
        EXPECT_THAT(misuse, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
}

TEST_F(Handles, AMomentaryParameterLastsOnlyWhileItIsWrittenEveryFrame) {
    const Model fish(object("fish"));
    fish.parameter("eyes").setShown(true);
    // The blend starts from -30, so three quarters of the way to 30 is -30 + 0.75 * 60 = 15. Not
    // being momentary, this parameter still has that value after the second frame, while "eyes"
    // falls back.
    fish.parameter("hat").blendTo(30, 0.75);
    frames(1);
    EXPECT_EQ(fish.parameter("eyes").value(), 30);
    frames(1);
    EXPECT_EQ(fish.parameter("eyes").value(), -30);
    EXPECT_EQ(fish.parameter("hat").value(), 15);
}

TEST_F(Handles, ATemplatesCopyIsAnchoredInItsParentAndTakesItsTweensWithIt) {
    const SceneObject copy = object("template").instantiate(object("shelf"));
    // The anchors span the right half of the 400 x 200 shelf, a square of 200. An aspect of 2 cuts
    // the height to 100, and the middle of the copy, at 300, lies 100 to the right of the shelf's
    // middle.
    copy.anchor({0.5, 0}, {1, 1});
    copy.fitAspect(2);
    EXPECT_THAT(copy.localPosition(), IsAt(100, 0));
    EXPECT_EQ(copy.item().size(), QSizeF(200, 100));

    // An endless tween on a child, which could not stop by running out, only by going with its
    // object.
    const Tween bob = copy.child("part").localMoveYTo(30, 1s).loops(Tween::kForever, Loop::Yoyo);
    copy.destroy();
    frames(1);
    EXPECT_FALSE(copy);
    EXPECT_FALSE(bob.playing());
}

using Waiting = EngineTest;

// Searches the item tree instead of asking a handle, since reading through a handle would build
// the part.
bool built(const Scene& scene, const char* name) {
    return view::findItem(scene.root(), name) != nullptr;
}

TEST_F(Waiting, WritesAndListenersWaitForTheirPartWhichIsBuiltWhenFirstSeen) {
    int taps = 0;
    {
        // These handles are gone before the drawer opens, so what was written through them has to
        // be kept elsewhere.
        const Text sock(engine.scene(), "sock");
        sock.setText("dotted");
        sock.hide();
        // The last write wins, whichever handle made it.
        Text(engine.scene(), "sock").setText("striped");
        Button(sock).onTap([&] { ++taps; });
    }
    frames(1);
    EXPECT_FALSE(built(engine.scene(), "sock"));

    object("drawer").show();
    ASSERT_TRUE(built(engine.scene(), "sock"));
    EXPECT_EQ(Text(object("sock")).text(), "striped");
    EXPECT_FALSE(object("sock").isShown());
    // A signal can be invoked by name like a method, and on the same thread its listeners run
    // before this returns.
    QMetaObject::invokeMethod(&object("sock").item(), "tapped");
    EXPECT_EQ(taps, 1);
}

TEST_F(Waiting, WhatWaitsForOneObjectMayReadAnotherOfItsPart) {
    const Text tag(engine.scene(), "tag");
    tag.setText("washable");
    std::string read;
    // The tag's own text must already be in place when this runs, although both objects are built
    // together.
    object("sock").whenBuilt([&](const SceneObject&) { read = tag.text(); });
    object("drawer").show();
    EXPECT_EQ(read, "washable");
}

TEST_F(Waiting, WhatAWaiterAddsThroughAHandleThatIsNotBoundYetIsMadeToo) {
    const Text first(engine.scene(), "sock");
    std::unique_ptr<Text> second;
    std::string read;
    first.whenBuilt([&](const SceneObject&) {
        // This waiter is added before the text is written, yet it must read that text.
        second->whenBuilt([&](const SceneObject& sock) { read = Text(sock).text(); });
        second->setText("darned");
    });
    // Made after the first waiter, so bound after it has run.
    second = std::make_unique<Text>(engine.scene(), "sock");
    object("drawer").show();
    EXPECT_EQ(read, "darned");
}

TEST_F(Waiting, ReadingAnObjectBuildsThePartsBeforeItInTheTreeAndNoMore) {
    // The lining sits in a lazy part inside another, so both are built, while the attic after them
    // is not. The drawer stays hidden, which does not affect the lining's own flag.
    EXPECT_TRUE(object("lining").isShown());
    EXPECT_TRUE(built(engine.scene(), "sock"));
    EXPECT_FALSE(built(engine.scene(), "trunk"));
    EXPECT_TRUE(engine.scene().has("trunk"));
    EXPECT_FALSE(engine.scene().has("nobody"));
}

TEST_F(Waiting, ANameThatNoObjectHasIsReportedWhenEverythingIsBuilt) {
    const SceneObject ghost(engine.scene(), "ghost");
    ghost.hide();
    // The handle and its write raise no error by themselves, as the name might still turn up in a
    // part not built yet. The attic must be built despite the throw.
    EXPECT_THAT([&] { engine.scene().buildEverything(); },
                ThrowsMessage<std::runtime_error>(HasSubstr("\"ghost\"")));
    EXPECT_TRUE(built(engine.scene(), "trunk"));
}

TEST_F(Waiting, WhatWaitsForAnObjectThatIsNeverBuiltGoesWithTheScene) {
    auto held = std::make_shared<int>();
    const std::weak_ptr<int> watched = held;
    {
        // A listener that holds the very handle it listens to.
        const Button sock(engine.scene(), "sock");
        // Moving held in leaves the listener as its only owner, so watched expires exactly when
        // the listener is destroyed.
        sock.onTap([sock, held = std::move(held)] {});
    }
    EXPECT_FALSE(watched.expired());
    engine.scene().reload();
    frames(1);
    EXPECT_FALSE(built(engine.scene(), "sock"));
    EXPECT_TRUE(watched.expired());
}

TEST_F(Waiting, ALookFromAFileWaitsForAFrameOfTheStageUnlessItsNamesAreReadFirst) {
    const SceneObject rake(engine.scene(), "rake");
    rake.hide();
    // Steps of the engine alone do not build a look that comes from a file.
    frames(2);
    EXPECT_FALSE(built(engine.scene(), "rake"));
    // Nothing is shown in a test, so the first frame of the stage builds it at once.
    stage.animate(0s);
    ASSERT_TRUE(built(engine.scene(), "rake"));
    EXPECT_FALSE(object("rake").isShown());

    engine.scene().reload();
    frames(1);
    EXPECT_FALSE(built(engine.scene(), "rake"));
    // Reading builds the part without waiting for the stage, and the hide made before the reload
    // does not carry over.
    EXPECT_TRUE(object("rake").isShown());
}

using Tweening = EngineTest;

TEST_F(Tweening, EachEaseIsWhereItShouldBeAfterAQuarterOfItsTime) {
    using enum Ease;
    // Positions on the way from 0 to 100 at t = 0.25. OutQuad, for one, gives 1 - 0.75 * 0.75 =
    // 0.4375, and InBack first swings below its start.
    const std::pair<Ease, double> cases[] = {{Linear, 25},        {OutQuad, 43.75},  {InCubic, 1.5625},
                                             {OutCubic, 57.8125}, {InQuint, 0.0977}, {InBack, -6.4137},
                                             {OutCirc, 66.1438},  {InOutFlash, 12.5}};
    for (const auto& [ease, x] : cases) {
        object("box").setLocalPosition({});
        object("box").localMoveTo({100, 0}, 1s).ease(ease);
        frames(15);
        EXPECT_THAT(object("box").localPosition(), IsAt(x, 0));
        frames(45);
        EXPECT_THAT(object("box").localPosition(), IsAt(100, 0));
    }
}

TEST_F(Tweening, AHopAndAWalkOnSeparateAxesCombineAndAnEvenYoyoEndsWhereItBegan) {
    const SceneObject box = object("box");
    int completions = 0;
    // Four runs of half a second last 2 s. After 90 frames the third has just ended at the top,
    // while the walk has done three quarters of 192 pixels, which is 144. Completion is reported
    // once, not per run.
    box.localMoveYTo(20, 500ms).relative().loops(4, Loop::Yoyo).onComplete([&] { ++completions; });
    box.moveXTo(1, 2s).ease(Ease::Linear);
    frames(90);
    EXPECT_THAT(box.localPosition(), IsAt(144, 20));
    frames(60);
    EXPECT_THAT(box.localPosition(), IsAt(192, 0));
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, ADelayedTweenStartsFromWhereTheOneBeforeItEnded) {
    const SceneObject box = object("box");
    box.scaleTo({3, 3}, 500ms);
    // The start is taken when the delay is over, at scale 3, 3. Frame 90 is half a second later,
    // halfway to 5, 1.
    box.scaleTo({5, 1}, 1s).delay(1s).ease(Ease::Linear);
    frames(90);
    EXPECT_THAT(box.scale(), IsAt(4, 2));
}

TEST_F(Tweening, PausedAndKilledTweensStayWhereTheyAreAndNeverComplete) {
    const std::function<void(const Tween&)> stops[] = {&Tween::pause, &Tween::kill,
                                                       [&](const Tween&) { object("box").killTweens(); }};
    for (const auto& stop : stops) {
        object("box").setLocalPosition({});
        // One pixel a frame, so 10 frames bring it to 10; the 90 that follow would be ample to
        // finish.
        const Tween tween = object("box").localMoveXTo(60, 1s).ease(Ease::Linear).onComplete([] { FAIL(); });
        frames(10);
        stop(tween);
        frames(90);
        EXPECT_THAT(object("box").localPosition(), IsAt(10, 0));
    }
}

TEST(Bending, SlidesEachColumnByWholeAndPartPixelsWithoutLosingInk) {
    QImage bar(2, 1, QImage::Format_ARGB32_Premultiplied);
    bar.fill(Qt::white);
    // The shifts round down to -1 and 0, which makes the image 3 rows high and its top one above
    // 5. The half shift splits 255 over two rows as 127 each, with the fractions cut off.
    const view::Raster bent = view::shear({bar, {5, 5}}, Qt::Horizontal, std::array{-1.0f, 0.5f});
    EXPECT_EQ(bent.origin, QPoint(5, 4));
    const auto column = [&](int x) {
        return std::array{qAlpha(bent.image.pixel(x, 0)), qAlpha(bent.image.pixel(x, 1)),
                          qAlpha(bent.image.pixel(x, 2))};
    };
    EXPECT_THAT(column(0), testing::ElementsAre(255, 0, 0));
    EXPECT_THAT(column(1), testing::ElementsAre(0, 127, 127));

    // Shown mirrored, it is the same shear turned round.
    const view::Raster turned = view::shear({bar, {5, 5}}, Qt::Horizontal, std::array{-1.0f, 0.5f}, true);
    EXPECT_EQ(turned.origin, bent.origin);
    EXPECT_EQ(turned.image, bent.image.mirrored(true, false));
}

} // namespace
} // namespace morqi
