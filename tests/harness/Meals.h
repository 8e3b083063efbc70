#pragma once
// Feeding the creature through the menu, as a player does.

#include "game/creature/hunger.h"
#include "harness/Playthrough.h"

namespace morqi {

inline void openFoodCard(Playthrough& game, int food) {
    const std::string tile = "foodChoice" + std::to_string(food);
    game.tap("tab1");
    if (!game.shown(tile))
        game.tap(game.shown("foodNext") ? "foodNext" : "foodBack");
    game.tap(tile);
}

inline void serve(Playthrough& game, int food) {
    openFoodCard(game, food);
    game.tap("eatButton");
}

/// Up to the frame in which the served food is swallowed.
inline void awaitBite(Playthrough& game) {
    game.waitUntil([&] { return game.shown("rice2") || !game.shown("rice1"); });
    game.waitUntil([&] { return !game.shown("rice2"); });
}

/// Up to the end of its last face.
inline void awaitEndOfMeal(Playthrough& game) {
    game.waitUntil([&] { return !game.component<hunger>().isLunch; });
}

inline void feed(Playthrough& game, int food) {
    serve(game, food);
    awaitEndOfMeal(game);
}

} // namespace morqi
