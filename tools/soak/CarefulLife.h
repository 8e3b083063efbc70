#pragma once
// The check of the tuning: one whole life in the hands of a player who calls in a few times a day.

#include "soak/Player.h"

namespace morqi::soak {

/// Returns the figures as a line of text. Throws if the creature dies, needs too many calls, or if a meal
/// or a costume costs too much of the player's time.
std::string liveCarefully(Player& player);

} // namespace morqi::soak
