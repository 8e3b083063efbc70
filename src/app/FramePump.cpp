#include "app/FramePump.h"

#include "platform/Log.h"

#include <QCoreApplication>

namespace morqi {

FramePump::FramePump(Game& game, Clock& clock, Device& device)
    : game(game), clock(clock), pause(device.pauseChanged.subscribe([this](bool isPaused) {
          paused = isPaused;
          schedule();
      })) {
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([this] { runFrame(); });
    schedule();
}

void FramePump::runFrame() {
    const Seconds now = clock.uptime();
    const Seconds elapsed = now - std::exchange(lastFrame, now);
    try {
        game.engine.step(elapsed);
    } catch (const std::exception& error) {
        // Only a scene that fails to reload gets this far, and without a scene there is no game.
        console::error(error.what());
        QCoreApplication::exit(EXIT_FAILURE);
        return;
    }
    game.stage.animate(game.engine.time().delta);
    // Each frame is due a fixed time after the last was due, so the timer's whole milliseconds add no drift.
    // A late frame is made up for, but not by one that follows at once.
    const Seconds period(1.0 / game.engine.targetFrameRate);
    nextFrame = std::max(nextFrame + period, now + period / 2);
    schedule();
}

void FramePump::schedule() {
    if (paused)
        timer.stop();
    else
        timer.start(
            std::chrono::round<std::chrono::milliseconds>(std::max(nextFrame - clock.uptime(), Seconds{})));
}

} // namespace morqi
