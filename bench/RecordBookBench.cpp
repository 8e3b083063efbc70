// What a very thick record book costs. Each benchmark's label is the figure it has to meet.

#include "engine/view/Stage.h"
#include "harness/PastLives.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

#include <ctime>

namespace morqi {
namespace {

constexpr int kGenerations = 1000;

void sceneReloadWithAThickBook(benchmark::State& state) {
    Playthrough game;
    startWithLives(game, variedLives(kGenerations));
    for (auto _ : state)
        game.engine().loadScene();
    state.SetLabel("under 300 ms");
}
BENCHMARK(sceneReloadWithAThickBook)->Iterations(20)->Unit(benchmark::kMillisecond);

/// One frame, rendered whole, while the book scrolls by so many of its own pixels a frame; a line is 600.
void scrollingTheBook(benchmark::State& state) {
    Playthrough game;
    startWithLives(game, variedLives(kGenerations));
    game.tap("recordsButton");
    game.wait(1s);
    game.screenshot();
    QQuickItem& book = game.object("geneRecordList").item();

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const std::clock_t began = std::clock();
        book.setProperty("contentY",
                         book.property("contentY").toDouble() + static_cast<double>(state.range(0)));
        game.clock.pass(Playthrough::kFrame);
        game.engine().step(Playthrough::kFrame);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        game.stage().animate(Playthrough::kFrame);
        game.stage().window().grabWindow();
        milliseconds.push_back(1000.0 * static_cast<double>(std::clock() - began) / CLOCKS_PER_SEC);
    }
    std::ranges::sort(milliseconds);
    state.counters["p99_cpu_ms"] = milliseconds[milliseconds.size() * 99 / 100];
    state.counters["worst_cpu_ms"] = milliseconds.back();
    state.SetLabel("under 16 ms");
}
BENCHMARK(scrollingTheBook)
    ->ArgName("pixels")
    ->Arg(25)
    ->Arg(100)
    ->Iterations(600)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace morqi
