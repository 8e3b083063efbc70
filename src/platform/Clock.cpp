/*
 * Turns an instant and its UTC offset into local calendar fields and the saved text, and back. The
 * fields rest on one step: the offset is added to the instant and the sum is read with the UTC
 * calendar. The time of day is then measured from local midnight. Parsing checks the shape of the
 * text before it reads a number, and the ranges before it builds a time.
 */
#include "platform/Clock.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace morqi {
namespace {

namespace chrono = std::chrono;

/// What the wall clock showed, counted as though it were UTC.
Instant wallTime(const LocalTime& time) {
    return time.instant + time.utcOffset;
}

// Both instants carry the same offset, so it cancels out. Midnight is floored, so the result is
// never negative, and milliseconds are dropped.
chrono::hh_mm_ss<chrono::seconds> timeOfDay(const LocalTime& time) {
    return chrono::hh_mm_ss(chrono::floor<chrono::seconds>(time.instant - time.midnight().instant));
}

/// The saved form: 0 stands for any digit and + for either sign.
constexpr std::string_view kPattern = "0000-00-00T00:00:00+00:00";
constexpr std::size_t kSignPosition = kPattern.find('+');

bool fitsPattern(char actual, char expected) {
    if (expected == '0')
        return actual >= '0' && actual <= '9';
    return actual == expected || (expected == '+' && actual == '-');
}

} // namespace

chrono::year_month_day LocalTime::date() const {
    return chrono::floor<chrono::days>(wallTime(*this));
}

int LocalTime::year() const {
    return static_cast<int>(date().year());
}

int LocalTime::month() const {
    return static_cast<int>(static_cast<unsigned>(date().month()));
}

int LocalTime::day() const {
    return static_cast<int>(static_cast<unsigned>(date().day()));
}

int LocalTime::hour() const {
    return static_cast<int>(timeOfDay(*this).hours().count());
}

LocalTime LocalTime::midnight() const {
    // At 16:34 with +09:00 the wall time floors to 00:00, and taking the offset off again gives
    // 15:00 UTC of the day before.
    return {chrono::floor<chrono::days>(wallTime(*this)) - utcOffset, utcOffset};
}

std::string LocalTime::text() const {
    // The text has no room for an offset's seconds. Dropping them first keeps the instant exact.
    const auto offset = chrono::duration_cast<chrono::minutes>(utcOffset);
    const LocalTime shown{instant, offset};
    const auto clock = timeOfDay(shown);
    // The sign is printed apart, so an offset of -210 minutes gives '-', 03 and 30.
    const auto offsetMinutes = static_cast<int>(chrono::abs(offset).count());

    std::array<char, 96> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", shown.year(),
                  shown.month(), shown.day(), shown.hour(), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), offset.count() < 0 ? '-' : '+',
                  offsetMinutes / 60, offsetMinutes % 60);
    return buffer.data();
}

std::optional<LocalTime> LocalTime::parse(std::string_view text) {
    // Texts of another length are unequal too, so every index below is within bounds.
    if (!std::ranges::equal(text, kPattern, fitsPattern))
        return std::nullopt;

    const auto pair = [text](std::size_t at) { return (text[at] - '0') * 10 + (text[at + 1] - '0'); };
    const auto date = chrono::year(pair(0) * 100 + pair(2)) / pair(5) / pair(8);
    const int hour = pair(11), minute = pair(14), second = pair(17);
    const int offsetHours = pair(20), offsetMinutes = pair(23);
    // `ok` refuses dates such as 30 February. Hour 24 and second 60 are refused as well.
    if (!date.ok() || hour > 23 || minute > 59 || second > 59 || offsetHours > 23 || offsetMinutes > 59)
        return std::nullopt;

    const int sign = text[kSignPosition] == '-' ? -1 : 1;
    // The sign covers hours and minutes together: -03:30 is -210 minutes.
    const auto offset = sign * (chrono::hours(offsetHours) + chrono::minutes(offsetMinutes));
    const auto wall =
        chrono::sys_days(date) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
    return LocalTime{wall - offset, offset};
}

} // namespace morqi
