#pragma once
// Where the sun shines on the moon.

#include "platform/Clock.h"

namespace morqi {

struct MoonLight {
    /// The lit share of the disc, from 0 at the new moon to 100 at the full.
    float phase = 0;
    /// The lunar longitude under the sun, in degrees: 180 at the new moon, 90 at the first quarter, 0 at
    /// the full moon and -90 at the last quarter. While it is positive the north sees the right side lit.
    float subsolarLongitude = 0;
};

MoonLight moonLightAt(Instant instant);

} // namespace morqi
