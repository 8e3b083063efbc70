// What the real program costs in a real window, with the software renderer at 540 × 960, beside a bare
// Qt Quick window. It needs an X display with a window manager; bench/run makes one.

#include "PeakMemory.h"
#include "harness/Playthrough.h"
#include "platform/desktop/SystemClock.h"

#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <ctime>
#include <thread>

namespace morqi {
namespace {

// Odd, so that the median is a start that was really measured: of 7 sorted times, the one at index
// 3.
constexpr int kStarts = 7;
constexpr Seconds kWarmUp = 3s;
constexpr Seconds kWatched = 14s; ///< there and back across the tank

/// A program whose frames are counted from outside, by the line that Qt logs for each.
class Watched {
public:
    // Blocks until the program has shown what is waited for. Times run from just before the
    // process starts, so they include its launch.
    Watched(const QString& program, const QStringList& arguments) {
        auto environment = QProcessEnvironment::systemEnvironment();
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("QT_QUICK_BACKEND", "software");
        environment.insert("QT_LOGGING_RULES", "qt.scenegraph.time.renderloop=true;morqi.start.info=true");
        environment.insert("SDL_AUDIODRIVER", "dummy");
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(program, arguments);
        process.setReadChannel(QProcess::StandardError);
        // The game opens its window before its tank is built, and says when the tank is seen. The bare
        // window has nothing more to show than its first frame.
        const bool saysWhenSeen = program.endsWith("/morqi");
        // Output is gathered over all reads, since a read may end in the middle of a line and the
        // text sought would then be split between two.
        QByteArray said;
        while (firstFrame == Seconds{} || (saysWhenSeen && tankSeen == Seconds{})) {
            // False when nothing arrives within Qt's default wait of 30 seconds or the process
            // ends, so a program that falls silent does not hold up the run for ever.
            if (!process.waitForReadyRead())
                throw std::runtime_error("no frame came from " + program.toStdString());
            said += process.readAllStandardError();
            const Seconds now = std::chrono::nanoseconds(timer.nsecsElapsed());
            if (firstFrame == Seconds{} && said.contains("Frame rendered"))
                firstFrame = now;
            if (said.contains("the tank is on the screen"))
                tankSeen = now;
        }
        if (!saysWhenSeen)
            tankSeen = firstFrame;
    }
    ~Watched() {
        process.terminate();
        process.waitForFinished();
    }

    struct Load {
        double framesPerSecond;
        double percentOfACore;
    };
    // Discards the frames logged so far, then waits and counts those that came during the wait.
    // waitForFinished serves as the sleep because it also keeps draining the program's output;
    // with a plain sleep the pipe could fill up and block the program as it writes its log.
    Load watchFor(Seconds span) {
        newFrames();
        const Seconds used = processorTime();
        process.waitForFinished(static_cast<int>(span / 1ms));
        // A program that used 3.5 s of processor time in a span of 14 s gives 100 * 3.5 / 14 = 25.
        // Time on several threads adds up, so the figure can pass 100.
        return {static_cast<double>(newFrames()) / span.count(), 100 * (processorTime() - used) / span};
    }

    double peakMegabytes() const { return peakMegabytesOf(process.processId()); }

    void minimise() const {
        QProcess::execute("xdotool", {"search", "--onlyvisible", "--name", "^MorQi$", "windowminimize"});
    }

    Seconds firstFrame{};
    Seconds tankSeen{};

private:
    // Reading empties the buffer, so each call counts only the frames logged since the call
    // before.
    qsizetype newFrames() { return process.readAllStandardError().count("Frame rendered"); }

    Seconds processorTime() const {
        clockid_t clock{};
        timespec time{};
        clock_getcpuclockid(static_cast<pid_t>(process.processId()), &clock);
        clock_gettime(clock, &time);
        return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
    }

    QProcess process;
};

double median(std::vector<Seconds> spans) {
    std::ranges::sort(spans);
    return spans[spans.size() / 2] / 1ms;
}

void window(benchmark::State& state, const Save& save) {
    Playthrough files;
    const auto startGame = [&] {
        // The save is prepared afresh for each start, with the playthrough's clock first set to
        // the real time, so that the real program does not find a save from some other moment.
        files.clock.set(SystemClock().now().text());
        files.prepare(save);
        files.close();
        return std::make_unique<Watched>(MORQI_BIN "/morqi",
                                         QStringList{"--data-dir", files.folder.path().c_str()});
    };

    for (auto _ : state) {
        std::vector<Seconds> bareStarts, gameStarts, tankStarts;
        double bareMegabytes = 0;
        for (int start = 0; start < kStarts; ++start) {
            {
                // The bare window lives only in this block, so it is gone before the game starts
                // and does not compete with it for the processor.
                const Watched bare(MORQI_BIN "/morqi-bare-window", {});
                bareStarts.push_back(bare.firstFrame);
                bareMegabytes = bare.peakMegabytes();
            }
            const auto game = startGame();
            gameStarts.push_back(game->firstFrame);
            tankStarts.push_back(game->tankSeen);
        }
        state.counters["first_frame_ms"] = median(gameStarts);
        state.counters["first_frame_bare_ms"] = median(bareStarts);
        state.counters["tank_seen_ms"] = median(tankStarts);

        // An eighth start of the game, for its load alone: it is left out of the medians above.
        const auto game = startGame();
        game->watchFor(kWarmUp);
        const Watched::Load playing = game->watchFor(kWatched);
        state.counters["fps"] = playing.framesPerSecond;
        state.counters["cpu_percent"] = playing.percentOfACore;
        state.counters["peak_MB"] = game->peakMegabytes();
        state.counters["peak_bare_MB"] = bareMegabytes;

        game->minimise();
        // Gives the window a second to go. The load of that second is thrown away, so the change
        // itself is not measured.
        game->watchFor(1s);
        state.counters["cpu_minimised"] = game->watchFor(kWarmUp).percentOfACore;
    }
}

Save hauntedSleeper() {
    return adult()
        .asleep()
        .with(key::isNightEquipment, 1)
        .with(key::NumberOfDeaths, 12)
        .with(key::NumberOfDeaths_adult, 6)
        .with(key::NumberOfDeaths_baby, 6);
}

/// Everything that can be in the tank at once, in dirty water.
Save busiest() {
    return adult()
        .growth(2000)
        .dirt(120)
        .with(key::isEquipment, 1)
        .with(key::isOverlapEquipment, 1)
        .with(key::OverlapEquipmentID, 15)
        .with(key::AutoClean, 1)
        .with(key::AutoCleanTime, 300)
        .with(key::currentEbi, 6)
        .with(key::IsChinnanago, 1)
        .with(key::isNui, 1)
        .with(key::isSetMorukisu, 1)
        .with(key::setMorukisuID, 1)
        .at(key::SetMorukisu_at, -1h);
}

Save largest() {
    return adult().growth(3500).with(key::isMaximumMorQiSize, 1).with(key::MaximumMorQiSize, 15);
}

// One iteration is enough, as it repeats the starts itself: 7 of the bare window and 8 of the
// game, then 3 + 14 + 1 + 3 = 21 s of watching.
BENCHMARK_CAPTURE(window, adult, adult())->Iterations(1);
BENCHMARK_CAPTURE(window, ten_ghosts, hauntedSleeper())->Iterations(1);
BENCHMARK_CAPTURE(window, busiest, busiest())->Iterations(1);
BENCHMARK_CAPTURE(window, attacked, adult().with(key::isEnemy, 1))->Iterations(1);
BENCHMARK_CAPTURE(window, largest, largest())->Iterations(1);

} // namespace
} // namespace morqi
