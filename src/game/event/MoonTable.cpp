/*
 * Works out the moon's phase for any hour of UTC and decides whether a day holds a full or new
 * moon. A clock reading becomes a row number counted from the base, and a row is computed afresh
 * at each call. The full-moon check first compares the days on either side, then looks for the
 * turn inside the day itself.
 */
#include "game/event/MoonTable.h"

#include <algorithm>
#include <utility>

namespace morqi {

using namespace std::chrono;

namespace {

constexpr int kLastHour = 23;

} // namespace

MoonTable MoonTable::forYear(int localYear) {
    if (localYear == 2024)
        return {local_days(2024y / January / 1)};
    // Row 0 is midnight UTC on 31 December 2024, so 1 January 2025 begins at row 24.
    return {local_days(2024y / December / 31)};
}

MoonLight MoonTable::row(std::int64_t index) const {
    return moonLightAt(sys_days(base.time_since_epoch()) + hours(std::max<std::int64_t>(index, 0)));
}

std::int64_t MoonTable::rowAt(ClockReading local, int _jisa) const {
    return std::max<std::int64_t>(duration_cast<hours>(local - base).count() - _jisa, 0);
}

MoonDay MoonTable::checkFullMoon(ClockReading _dateTime, int _jisa) const {
    // With an offset of 9, 08:00 on 5 May is 23:00 UTC on 4 May, so 4 May is the day examined.
    const ClockReading utc = _dateTime - hours(_jisa);
    const MoonDay turn = ComparisonSlope(utc);
    return turn != MoonDay::Ordinary && ComparisonSlopeDetailed(utc) ? turn : MoonDay::Ordinary;
}

MoonDay MoonTable::ComparisonSlope(ClockReading _dateTime) const {
    const bool waxedBefore = GetSlope(_dateTime - days(1));
    if (waxedBefore == GetSlope(_dateTime + days(1)))
        return MoonDay::Ordinary;
    return waxedBefore ? MoonDay::Full : MoonDay::New;
}

bool MoonTable::ComparisonSlopeDetailed(ClockReading _dateTime) const {
    const std::int64_t first = GetIndex(_dateTime);
    const float atMidnight = row(first).phase;
    float phase = row(first + 1).phase;
    if (phase == atMidnight)
        return true;
    const bool beganWaning = atMidnight > phase;
    // Compares neighbouring hours up to row 22 of the day; one step against the opening direction
    // is the turn.
    for (int hour = 2; hour < kLastHour; ++hour) {
        const float before = std::exchange(phase, row(first + hour).phase);
        if ((before > phase) != beganWaning)
            return true;
    }
    return false;
}

bool MoonTable::GetSlope(ClockReading _dateTime) const {
    const std::int64_t first = GetIndex(_dateTime);
    return row(first).phase <= row(first + kLastHour).phase;
}

std::int64_t MoonTable::GetIndex(ClockReading _dateTime) const {
    return hours(floor<days>(_dateTime) - base).count();
}

} // namespace morqi
