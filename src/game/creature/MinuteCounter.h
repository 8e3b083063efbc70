#pragma once
// The shape that hunger, growth, dirt and enemies share: each counts its own minutes and raises a flag,
// which the main loop lowers before it calls the component's AdvanceOneMinute.

#include "engine/Routine.h"

namespace morqi {

constexpr Seconds kGameMinute{60};

/// One minute. `flag` is a field of the component that runs the routine.
inline Routine countMinute(Seconds span, bool* flag) {
    co_await realTime(span);
    *flag = true;
}

} // namespace morqi
