/*
 * Checks how local times are read, written and compared, and how the system clock follows the time
 * zone. The zone tests set TZ themselves, so they do not depend on the machine's own zone.
 */
#include "platform/Clock.h"

#include "Environment.h"
#include "platform/desktop/SystemClock.h"

#include <gtest/gtest.h>

namespace morqi {
namespace {

using namespace std::chrono_literals;

LocalTime at(std::string_view text) {
    // A text that is refused throws here and fails the test.
    return LocalTime::parse(text).value();
}

TEST(LocalTimeTest, TheSavedFormReadsBackAsItWasWritten) {
    // Covers a leap day, the first and last year, and offsets such as -00:30, whose sign the hour
    // alone cannot carry.
    for (const char* text :
         {"2026-12-26T16:34:00+09:00", "2024-02-29T23:59:59-03:30", "1969-12-31T00:00:01-00:30",
          "0000-01-01T00:00:00+23:59", "9999-12-31T23:59:59-23:59"})
        EXPECT_EQ(at(text).text(), text);
    EXPECT_EQ(at("1970-01-01T09:00:01+09:00").instant.time_since_epoch(), 1s);
    // This is 1 ms before 1970. Rounding towards zero would give midnight, so the time has to be
    // rounded down.
    EXPECT_EQ((at("1969-12-31T23:59:59+00:00") + 999ms).text(), "1969-12-31T23:59:59+00:00");
}

TEST(LocalTimeTest, AnythingButTheSavedFormIsRefused) {
    for (const char* text :
         {"", "12/26/2026 16:34:00", "2026-12-26T16:34:00", "2026-12-26 16:34:00+09:00",
          "2026-12-26T16:34:00+09:00 ", "99999999999-12-26T16:34:00+09:00", "-026-12-26T16:34:00+09:00",
          "2026-13-01T00:00:00+00:00", "2026-02-29T00:00:00+00:00", "2026-12-00T00:00:00+00:00",
          "2026-12-26T24:00:00+00:00", "2026-12-26T16:60:00+00:00", "2026-12-26T16:34:60+00:00",
          "2026-12-26T16:34:00+24:00", "2026-12-26T16:34:00+09:60", "2026-12-26T16:34:00 09:00"})
        EXPECT_FALSE(LocalTime::parse(text)) << text;
}

TEST(LocalTimeTest, TheCalendarIsLocal) {
    const LocalTime tokyo = at("2027-01-01T00:30:00+09:00");
    EXPECT_EQ(std::tuple(tokyo.year(), tokyo.month(), tokyo.day(), tokyo.hour()), std::tuple(2027, 1, 1, 0));
    EXPECT_EQ(tokyo.midnight().text(), "2027-01-01T00:00:00+09:00");

    // The same instant, 15:30 UTC, falls on the day before and in the year before.
    const LocalTime hawaii{tokyo.instant, -10h};
    EXPECT_EQ(hawaii.text(), "2026-12-31T05:30:00-10:00");
    EXPECT_EQ(hawaii.midnight().text(), "2026-12-31T00:00:00-10:00");
}

TEST(SystemClockTest, TheEndOfDaylightSavingIsNoStepBackInTime) {
    Environment environment;
    // Summer time ends on the last Sunday of October at 3:00, which is 01:00 UTC.
    environment.set("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    const Instant instant = at("2026-10-25T00:59:30+00:00").instant;
    const std::string before = SystemClock::inLocalZone(instant).text();
    const std::string after = SystemClock::inLocalZone(instant + 1min).text();

    EXPECT_EQ(before, "2026-10-25T02:59:30+02:00");
    EXPECT_EQ(after, "2026-10-25T02:00:30+01:00");
    // The clock on the wall went back 59 minutes, but the offsets in the texts keep the true
    // minute between them.
    EXPECT_EQ(at(after) - at(before), 1min);
}

TEST(SystemClockTest, AJourneyIsNoticedWhileTheGameRuns) {
    // Made before TZ changes, so now() has to look up the zone on each call.
    const SystemClock clock;
    Environment environment;
    environment.set("TZ", "JST-9");
    EXPECT_EQ(clock.now().utcOffset, 9h);
    // TZ counts hours west of Greenwich as positive, so 3:30 here means -210 minutes, and JST-9
    // above means nine hours ahead.
    environment.set("TZ", "NST3:30");
    EXPECT_EQ(clock.now().utcOffset, -210min);
}

} // namespace
} // namespace morqi
