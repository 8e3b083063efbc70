#pragma once
// Kills the game at every frame of a stretch, without playing the stretch again for each of them.

#include "harness/Playthrough.h"

#include <map>

namespace morqi {

/// The files of the data folder, by name.
using Remains = std::map<std::string, std::string>;

inline Remains remainsOf(const Playthrough& game) {
    Remains remains;
    for (const auto& entry : std::filesystem::directory_iterator(game.folder.path())) {
        // SQLite rebuilds its shared index from the journal.
        if (const std::string name = entry.path().filename();
            entry.is_regular_file() && !name.ends_with("-shm"))
            remains[name] = game.files.read(name).value();
    }
    return remains;
}

/// Plays the frames, and gives every distinct folder that a kill before, between or after them would leave.
inline std::vector<Remains> killAtEveryFrame(Playthrough& game, int frames) {
    std::vector<Remains> distinct{remainsOf(game)};
    for (int frame = 0; frame < frames; ++frame) {
        game.frames(1);
        if (Remains remains = remainsOf(game); remains != distinct.back())
            distinct.push_back(std::move(remains));
    }
    return distinct;
}

inline void restartFrom(Playthrough& game, const Remains& remains) {
    game.close();
    for (const auto& entry : std::filesystem::directory_iterator(game.folder.path()))
        std::filesystem::remove_all(entry);
    for (const auto& [name, bytes] : remains)
        game.files.replace(name, bytes);
    game.restart();
}

} // namespace morqi
