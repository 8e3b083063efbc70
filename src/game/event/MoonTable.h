#pragma once
// The moon hour by hour, and the days on which it is full or new.

#include "platform/Ephemeris.h"

#include <cstdint>

namespace morqi {

/// What a clock and a calendar show, in no particular zone.
using ClockReading = std::chrono::local_time<std::chrono::milliseconds>;

enum class MoonDay { Ordinary = 0, Full = 1, New = 2 };

/// One row for each hour of UTC from its base on. Rows are worked out when asked for, so there is no last.
class MoonTable {
public:
    /// "moon_2024_min" begins with its year. Every other year has "moon_2025_min", from the eve of 2025.
    static MoonTable forYear(int localYear);

    /// An index below 0 reads the first row.
    MoonLight row(std::int64_t index) const;
    /// The row of this hour. `_jisa` is the zone's offset from UTC in whole hours.
    std::int64_t rowAt(ClockReading local, int _jisa) const;

    /// Whether the moon turns full or new on the UTC day of a local time.
    MoonDay checkFullMoon(ClockReading _dateTime, int _jisa) const;

    std::chrono::local_days base;

private:
    /// Whether the day lies between a waxing and a waning one, or the reverse.
    MoonDay ComparisonSlope(ClockReading _dateTime) const;
    /// Whether the turn comes within the day.
    bool ComparisonSlopeDetailed(ClockReading _dateTime) const;
    /// True unless the moon wanes over the day.
    bool GetSlope(ClockReading _dateTime) const;
    /// The day's first row.
    std::int64_t GetIndex(ClockReading _dateTime) const;
};

} // namespace morqi
