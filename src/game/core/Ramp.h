#pragma once
// Moves a model's parameters in small steps, so that a pose turns into another.

#include "engine/Component.h"

namespace morqi {

/// Adds `step` to the parameter and pauses, `count` times over.
inline Routine ramp(Parameter parameter, float step, int count, Wait pause) {
    for (int i = 0; i < count; ++i) {
        parameter.add(step);
        co_await pause;
    }
}

} // namespace morqi
