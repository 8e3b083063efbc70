/*
 * Reads the command line into an Options value or throws; main then looks at help first, then
 * version, else starts the game. Parsing goes through every argument before anything is acted on,
 * so a wrong one after --help still ends in the error. A repeated option keeps its last value.
 */
#include "app/Options.h"

#include "platform/DataFolder.h"
#include "platform/desktop/DesktopDevice.h"

namespace morqi {

const char* const Options::kUsage = R"(Usage: morqi [--data-dir DIR] [morqi://LINK]

Raise a small prehistoric fish.

  --data-dir DIR  where the game is saved (default: morqi in the XDG data folder)
  --version       print the version
  --help          print this text

The language follows LANGUAGE, LC_ALL and LANG.
)";

Options Options::parse(std::span<char* const> arguments) {
    constexpr std::string_view kJoinedDataDir = "--data-dir=";
    Options options{.dataFolder = DataFolder::defaultPath()};
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        if (argument == "--help" || argument == "-h")
            options.help = true;
        else if (argument == "--version")
            options.version = true;
        else if (argument == "--data-dir")
            options.dataFolder = ++i < arguments.size() ? arguments[i] : "";
        else if (argument.starts_with(kJoinedDataDir))
            options.dataFolder = argument.substr(kJoinedDataDir.size());
        else if (DesktopDevice::isDeepLink(argument))
            options.deepLink = argument;
        else
            throw std::runtime_error("unknown option " + argument + " (see morqi --help)");
    }
    // Two forms end up here: --data-dir as the last argument, and --data-dir= with nothing after
    // it.
    if (options.dataFolder.empty())
        throw std::runtime_error("--data-dir needs a folder");
    return options;
}

} // namespace morqi
