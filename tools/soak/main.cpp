// morqi-soak: lets a seeded player loose on the real scene, and tells the story of whatever goes wrong.

#include "soak/CarefulLife.h"
#include "soak/Soak.h"

#include <QCommandLineParser>
#include <QImage>

#include <iostream>

namespace {

using namespace morqi;
using namespace morqi::soak;

std::string soakLives(Player& player, unsigned seed, int lives) {
    // A life takes some forty calls, and a few more for each time that it is thrown away.
    constexpr int kMostVisitsALife = 1000;
    Soak soak(player, seed);
    for (int visits = 0; player.rebirths < lives; ++visits) {
        require(visits < kMostVisitsALife * (player.rebirths + 1), "the life never ends");
        soak.visit();
    }
    // A name on a page that was never opened is checked only now.
    player.scene().buildEverything();
    const auto touched =
        std::ranges::count_if(player.presses, [](const auto& entry) { return entry.second > 0; });
    return std::to_string(lives) + " lives, " + std::to_string(player.deeds) + " deeds, " +
           std::to_string(touched) + " different controls";
}

} // namespace

int main(int argc, char** argv) {
    QCommandLineParser options;
    options.setApplicationDescription("Plays whole lives at random, without a display.");
    options.addHelpOption();
    options.addOptions(
        {{"seed", "The first seed.", "number", "1"},
         {"games", "How many seeds to play, each from a fresh install.", "count", "1"},
         {"lives", "How many whole lives to play in each game.", "count", "1"},
         {"careful", "Play one life a game as a careful player, and check the tuning."},
         {"pictures", "Write the screen of each game that fails into this folder.", "folder"}});
    ensureApplication();
    options.process(QStringList(argv, argv + argc));
    const unsigned first = options.value("seed").toUInt();
    const unsigned games = options.value("games").toUInt();
    const int lives = options.value("lives").toInt();
    if (games == 0 || lives <= 0)
        options.showHelp(EXIT_FAILURE);

    bool sound = true;
    for (unsigned seed = first; seed < first + games; ++seed) {
        Player player(seed);
        // Said first, so that even a crash names its seed.
        std::cout << "seed " << seed << ": " << std::flush;
        try {
            std::cout << (options.isSet("careful") ? liveCarefully(player) : soakLives(player, seed, lives))
                      << std::endl;
        } catch (const std::exception& error) {
            sound = false;
            std::cout << "FAILED after " << player.rebirths << " lives: " << error.what() << '\n'
                      << player.story() << std::flush;
            if (options.isSet("pictures"))
                player.screenshot().save(options.value("pictures") + '/' + QString::number(seed) + ".png");
        }
    }
    return sound ? EXIT_SUCCESS : EXIT_FAILURE;
}
