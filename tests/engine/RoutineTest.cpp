/*
 * Runs small coroutines on the engine and checks in which frame, and in what order, they go on.
 * The coroutines append words to a shared trace, so its final content shows both what ran and
 * when. Those started through the probe end with its scene, while those started on the engine
 * itself outlive a reload.
 */
#include "EngineTest.h"

namespace morqi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

// The word is taken by value, so the coroutine holds its own copy across the wait; the trace is
// only pointed to and must outlive it.
Routine note(Trace* trace, Wait wait, std::string word) {
    co_await wait;
    trace->push_back(word);
}

Routine nested(Trace* trace) {
    trace->push_back("begun");
    co_await note(trace, nextFrame(), "inner");
    trace->push_back("outer");
}

// Without a wait it throws while still being started; with one, it throws a frame later, when the
// starter has moved on.
Routine fail(bool afterAWait) {
    if (afterAWait)
        co_await nextFrame();
    throw std::runtime_error("tripped");
}

Routine awaitFailure(Trace* trace) {
    co_await fail(true);
    trace->push_back("went on");
}

using Routines = EngineTest;

TEST_F(Routines, RunAtOnceUpToTheirFirstWaitAndGoOnInTheFrameThatAnAwaitedOneEnds) {
    const RoutineHandle handle = probe().start(nested(&trace));
    EXPECT_THAT(trace, ElementsAre("begun"));
    frames(1);
    EXPECT_THAT(trace, ElementsAre("begun", "inner", "outer"));
    EXPECT_FALSE(handle.running());
}

TEST_F(Routines, ASecondIsExactlySixtyFrames) {
    probe().start(note(&trace, realTime(1s), "real"));
    probe().start(note(&trace, scaledTime(1s), "scaled"));
    frames(59);
    EXPECT_THAT(trace, IsEmpty());
    frames(1);
    EXPECT_THAT(trace, ElementsAre("real", "scaled"));
}

TEST_F(Routines, AfterAPauseRealTimeHasJumpedAndScaledTimeHasNot) {
    probe().start(note(&trace, scaledTime(1s), "scaled"));
    probe().start(note(&trace, realTime(30min), "real"));
    // One huge frame: real time covers the full hour, but the fixed steps stop at 5 and the scaled
    // second is not yet over.
    engine.step(1h);
    EXPECT_THAT(trace, ElementsAre("real"));
    EXPECT_EQ(probe().fixedSteps, 5);
}

TEST_F(Routines, AFrameRunsItsStepsInOrder) {
    probe().trace = &trace;
    // Registered in another order than they run, so the trace shows the engine's order and not
    // that of the calls.
    probe().start(note(&trace, endOfFrame(), "end of frame"));
    probe().start(note(&trace, nextFrame(), "routine"));
    object("box").moveTo({}, 1ms).onComplete([&] { trace.push_back("tween"); });
    probe().listener("reply")();
    engine.step(20ms);
    EXPECT_THAT(trace, ElementsAre("reply", "fixed", "update", "routine", "tween", "late", "end of frame"));
}

TEST_F(Routines, StoppingEndsTheAwaitedRoutinesToo) {
    // "begun" is already noted, since a routine runs up to its first wait inside start.
    probe().start(nested(&trace)).stop();
    engine.start(note(&trace, nextFrame(), "host"));
    probe().start(note(&trace, nextFrame(), "component"));
    probe().stopAllRoutines();
    frames(2);
    EXPECT_THAT(trace, ElementsAre("begun", "host"));
}

TEST_F(Routines, AReloadEndsAllButTheHostsAndDropsRepliesToTheOldScene) {
    probe().trace = &trace;
    const auto lateReply = probe().listener("reply");
    probe().start(note(&trace, realTime(1s), "component"));
    engine.start(note(&trace, realTime(1s), "host"));
    object("box").hide();
    engine.scene().reload();
    frames(1);
    // Drops whatever the old probe noted, so that only what comes after the reload counts.
    trace.clear();

    lateReply();
    frames(60);
    EXPECT_THAT(trace, ElementsAre("host"));
    EXPECT_TRUE(object("box").isShown());
    EXPECT_THAT(probe().hooks, ElementsAre("load", "start"));
}

TEST_F(Routines, AFailureReachesTheStarterAtFirstAndLaterEndsTheRoutineAlone) {
    EXPECT_THROW(probe().start(fail(false)), std::runtime_error);
    probe().start(awaitFailure(&trace));
    probe().start(note(&trace, nextFrame(), "bystander"));
    frames(2);
    EXPECT_THAT(trace, ElementsAre("bystander"));
    // Only the later failure is listed; the first went to its starter. Taking it here also keeps
    // TearDown content.
    EXPECT_THAT(takeProblems(), ElementsAre("tripped"));
}

TEST_F(Routines, WhatAFrameSavesIsCommittedWhenItEnds) {
    constexpr IntKey kScore{"score"};
    store.save(kScore, 7);
    EXPECT_EQ(store.statistics().commits, 0);
    frames(1);
    // A second store on the same file sees only what was committed, not what the first holds in
    // memory.
    EXPECT_EQ(Store(folder.path() / "save.db").get(kScore), 7);
}

} // namespace
} // namespace morqi
