#pragma once
// The machine's own clocks.

#include "platform/Clock.h"

namespace morqi {

class SystemClock final : public Clock {
public:
    LocalTime now() const override;
    Seconds uptime() const override;

    /// The instant in the zone that the machine is set to now.
    static LocalTime inLocalZone(Instant instant);
};

} // namespace morqi
