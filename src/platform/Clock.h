#pragma once
// The device clock, and the local times that the game keeps its books in.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace morqi {

using Seconds = std::chrono::duration<double>;
using Instant = std::chrono::sys_time<std::chrono::milliseconds>;

/// An instant and the offset from UTC that the wall clock had then. Spans are taken between instants,
/// so a change of zone or of daylight saving is no jump in time; hours, days and months are local.
struct LocalTime {
    Instant instant;
    std::chrono::seconds utcOffset{};

    std::chrono::year_month_day date() const;
    int year() const;
    int month() const; ///< 1 to 12
    int day() const;
    int hour() const;
    /// The start of this local day.
    LocalTime midnight() const;

    /// The saved form, in whole seconds: 2026-12-26T16:34:00+09:00.
    std::string text() const;
    static std::optional<LocalTime> parse(std::string_view text);

    friend Seconds operator-(const LocalTime& a, const LocalTime& b) { return a.instant - b.instant; }
    friend auto operator<=>(const LocalTime& a, const LocalTime& b) { return a.instant <=> b.instant; }
    friend bool operator==(const LocalTime& a, const LocalTime& b) { return a.instant == b.instant; }
    friend LocalTime operator+(const LocalTime& time, std::chrono::milliseconds span) {
        return {time.instant + span, time.utcOffset};
    }
    friend LocalTime operator-(const LocalTime& time, std::chrono::milliseconds span) { return time + -span; }
};

class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock, which the player can set.
    virtual LocalTime now() const = 0;
    /// Time since some fixed moment. Nobody can set it, and it runs on while the machine is suspended.
    virtual Seconds uptime() const = 0;
};

} // namespace morqi
