/*
 * Works out how far a bend shifts a position sideways along its axis.
 */
#include "engine/view/Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morqi::view {

qreal Wave::progress(qreal position) const {
    return from == to ? 0 : std::clamp((position - from) / (to - from), 0.0, 1.0);
}

qreal Wave::shiftAt(qreal position) const {
    const qreal t = progress(position);
    // Sine and curl both grow with t to the power 1.5: a quarter of the way along, they have an
    // eighth of their strength.
    return t * std::sqrt(t) * (amplitude * std::sin(phase - 2 * std::numbers::pi * cycles * t) + curl);
}

} // namespace morqi::view
