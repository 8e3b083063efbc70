#pragma once
// Games that have a record book.

#include "game/records/GenerationData.h"
#include "harness/Playthrough.h"

namespace morqi {

/// Ordinary lives, in the usual colour, of middling size and with one death each. They go through the
/// pictures in turn.
std::vector<GenerationData> pastLives(int count);
/// The same with pet names, and with every colour and some old records among them.
std::vector<GenerationData> variedLives(int count);

/// Starts a game whose record book holds these lives.
void startWithLives(Playthrough& game, const std::vector<GenerationData>& lives, const Save& save = adult());

} // namespace morqi
