#pragma once
// Lets SIGTERM and SIGINT end the game between two frames, as closing its window does.

#include <QSocketNotifier>

namespace morqi {

class QuitSignals {
public:
    /// From now on the signals wait for the event loop. Call it as early as possible.
    static void defer();

    /// Needs the application object to exist.
    QuitSignals();

private:
    QSocketNotifier notifier;
};

} // namespace morqi
