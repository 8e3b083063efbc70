// What the rules cost, without any rendering. Each benchmark's label is the figure it has to meet.

#include "harness/Playthrough.h"

#include <benchmark/benchmark.h>

namespace morqi {
namespace {

void step(Playthrough& game, Seconds elapsed) {
    game.clock.pass(elapsed);
    game.engine().step(elapsed);
}

void frame(benchmark::State& state) {
    Playthrough game;
    game.start(adult());
    for (auto _ : state)
        step(game, Playthrough::kFrame);
    state.SetLabel("under 0.2 ms");
}
// Ten minutes, which the creature survives unfed.
BENCHMARK(frame)->Iterations(36'000)->Unit(benchmark::kMillisecond);

/// The frames that catch up an absence of so many hours. The creature is so hungry that either kills it,
/// since a death, with the page that it opens, costs more than any length of time.
void absence(benchmark::State& state) {
    constexpr int kFramesOfACatchUp = 10;
    Playthrough game;
    for (auto _ : state) {
        state.PauseTiming();
        game.start(adult().hunger(250));
        state.ResumeTiming();
        step(game, std::chrono::hours(state.range(0)));
        for (int i = 0; i < kFramesOfACatchUp; ++i)
            step(game, Playthrough::kFrame);
    }
    state.SetLabel("a year like an hour");
}
BENCHMARK(absence)->ArgName("hours")->Arg(1)->Arg(365 * 24)->Iterations(20)->Unit(benchmark::kMillisecond);

void sceneReload(benchmark::State& state) {
    Playthrough game;
    game.start(adult());
    for (auto _ : state)
        game.engine().loadScene();
    state.SetLabel("under 150 ms");
}
BENCHMARK(sceneReload)->Iterations(20)->Unit(benchmark::kMillisecond);

void quietSecond(benchmark::State& state) {
    Playthrough game;
    game.start(adult());
    long mostCommits = 0;
    long keys = 0;
    for (auto _ : state) {
        const Store::Statistics before = game.store().statistics();
        game.wait(1s);
        const Store::Statistics after = game.store().statistics();
        mostCommits = std::max(mostCommits, after.commits - before.commits);
        keys += after.keysWritten - before.keysWritten;
    }
    state.counters["most_commits"] = static_cast<double>(mostCommits);
    state.counters["keys"] = {static_cast<double>(keys), benchmark::Counter::kAvgIterations};
    state.SetLabel("at most 2 commits");
}
BENCHMARK(quietSecond)->Iterations(50)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace morqi
