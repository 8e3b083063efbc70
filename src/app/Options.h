#pragma once
// The game's command line.

#include <filesystem>
#include <span>
#include <string>

namespace morqi {

struct Options {
    static const char* const kUsage;

    /// Takes the arguments after the program's name. Throws one line for the player when one is wrong.
    static Options parse(std::span<char* const> arguments);

    std::filesystem::path dataFolder;
    std::string deepLink;
    bool help = false;
    bool version = false;
};

} // namespace morqi
