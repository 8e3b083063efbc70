// morqi-alerts: posts the eels' alerts at their time. The game starts it, and it ends when none is pending.

#include "platform/desktop/AlertMessenger.h"

#include <QCoreApplication>

#include <unistd.h>

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: morqi-alerts DATA_DIR\n";
        return EXIT_FAILURE;
    }
    // Whatever a library of the game left open must not stay open for hours.
    ::closefrom(STDERR_FILENO + 1);
    try {
        const QCoreApplication application(argc, argv);
        morqi::deliverAlerts(argv[1]);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "morqi-alerts: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
