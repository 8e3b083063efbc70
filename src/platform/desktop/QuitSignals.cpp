/*
 * Turns SIGTERM and SIGINT into a normal exit of the event loop: the handler only writes to an
 * eventfd, and a socket notifier on it calls `exit` from the loop.
 */
#include "platform/desktop/QuitSignals.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/eventfd.h>

namespace morqi {
namespace {

int wakeUp = -1;

void onSignal(int) {
    eventfd_write(wakeUp, 1);
}

} // namespace

void QuitSignals::defer() {
    // The descriptor must exist before the handlers that write to it and the constructor that
    // watches it.
    wakeUp = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    std::signal(SIGTERM, onSignal);
    std::signal(SIGINT, onSignal);
}

QuitSignals::QuitSignals() : notifier(wakeUp, QSocketNotifier::Read) {
    QObject::connect(&notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(EXIT_SUCCESS); });
}

} // namespace morqi
