#pragma once
// Gives the game its frames while its window can be seen.

#include "app/Game.h"

#include <QTimer>

namespace morqi {

class FramePump {
public:
    FramePump(Game& game, Clock& clock, Device& device);

private:
    void runFrame();
    void schedule();

    Game& game;
    Clock& clock;
    QTimer timer;
    Seconds lastFrame = clock.uptime();
    Seconds nextFrame = lastFrame;
    bool paused = false;
    Subscription pause;
};

} // namespace morqi
