#include "game/event/MoonTable.h"
#include "harness/GameTest.h"

#include <QImage>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <numbers>
#include <vector>

namespace morqi {
namespace {

using namespace std::chrono;

/// How far from 100 or 0 the lit share may be when a moon is full or new. The moon passes up to 5 degrees
/// above or below the sun's path, so when full it is lit to as little as about 99.8 %, and when new to as
/// much as 0.2 %.
constexpr double kPhaseAtTheTurn = 0.25;

/// A new or a full moon, reckoned apart from the game's own sky.
struct Lunation {
    Instant at; ///< in UTC
    MoonDay turn;
};

/// The new (k whole) or full (k and a half) moon k lunations after that of 6 January 2000, in dynamical
/// time, as a Julian day. These are Meeus' series for the true phases, to all their terms: they give the
/// instant within a minute or so from well before 2000 until well after 2100.
double meeusPhase(double k) {
    const auto sine = [](double degrees) { return std::sin(degrees * std::numbers::pi / 180); };
    const double T = k / 1236.85;
    const double E = 1 - 0.002516 * T - 0.0000074 * T * T;
    const double M = 2.5534 + 29.10535670 * k - 0.0000014 * T * T - 0.00000011 * T * T * T;
    const double Mm = 201.5643 + 385.81693528 * k + 0.0107582 * T * T + 0.00001238 * T * T * T -
                      0.000000058 * T * T * T * T;
    const double F = 160.7108 + 390.67050284 * k - 0.0016118 * T * T - 0.00000227 * T * T * T +
                     0.000000011 * T * T * T * T;
    const double Omega = 124.7746 - 1.56375588 * k + 0.0020672 * T * T + 0.00000215 * T * T * T;
    const bool isFull = k != std::floor(k);

    double jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * T * T - 0.000000150 * T * T * T +
                 0.00000000073 * T * T * T * T;
    jde += (isFull ? -0.40614 : -0.40720) * sine(Mm) + (isFull ? 0.17302 : 0.17241) * E * sine(M) +
           (isFull ? 0.01614 : 0.01608) * sine(2 * Mm) + (isFull ? 0.01043 : 0.01039) * sine(2 * F) +
           (isFull ? 0.00734 : 0.00739) * E * sine(Mm - M) - (isFull ? 0.00515 : 0.00514) * E * sine(Mm + M) +
           (isFull ? 0.00209 : 0.00208) * E * E * sine(2 * M) - 0.00111 * sine(Mm - 2 * F) -
           0.00057 * sine(Mm + 2 * F) + 0.00056 * E * sine(2 * Mm + M) - 0.00042 * sine(3 * Mm) +
           0.00042 * E * sine(M + 2 * F) + 0.00038 * E * sine(M - 2 * F) - 0.00024 * E * sine(2 * Mm - M) -
           0.00017 * sine(Omega) - 0.00007 * sine(Mm + 2 * M) + 0.00004 * sine(2 * Mm - 2 * F) +
           0.00004 * sine(3 * M) + 0.00003 * sine(Mm + M - 2 * F) + 0.00003 * sine(2 * Mm + 2 * F) -
           0.00003 * sine(Mm + M + 2 * F) + 0.00003 * sine(Mm - M + 2 * F) - 0.00002 * sine(Mm - M - 2 * F) -
           0.00002 * sine(3 * Mm + M) + 0.00002 * sine(4 * Mm);

    // The planets' pull.
    constexpr std::array<std::array<double, 3>, 14> kPlanets{{{0.000325, 299.77, 0.107408},
                                                              {0.000165, 251.88, 0.016321},
                                                              {0.000164, 251.83, 26.651886},
                                                              {0.000126, 349.42, 36.412478},
                                                              {0.000110, 84.66, 18.206239},
                                                              {0.000062, 141.74, 53.303771},
                                                              {0.000060, 207.14, 2.453732},
                                                              {0.000056, 154.84, 7.306860},
                                                              {0.000047, 34.52, 27.261239},
                                                              {0.000042, 207.19, 0.121824},
                                                              {0.000040, 291.34, 1.844379},
                                                              {0.000037, 161.72, 24.198154},
                                                              {0.000035, 239.56, 25.513099},
                                                              {0.000023, 331.55, 3.592518}}};
    for (int term = 0; term < std::ssize(kPlanets); ++term) {
        const auto [amplitude, first, perLunation] = kPlanets[term];
        jde += amplitude * sine(first + perLunation * k - (term == 0 ? 0.009173 * T * T : 0));
    }
    return jde;
}

/// How far dynamical time runs ahead of UTC, in seconds: Espenak and Meeus' fit and forecast.
double deltaT(double year) {
    if (year < 2050) {
        const double t = year - 2000;
        return 62.92 + 0.32217 * t + 0.005589 * t * t;
    }
    const double u = (year - 1820) / 100;
    return -20 + 32 * u * u - 0.5628 * (2150 - year);
}

/// Every new and full moon of a year.
std::vector<Lunation> lunationsOf(int year) {
    constexpr double kLunationsPerYear = 12.3685;
    constexpr double kJulianDayOfEpoch = 2440587.5;
    std::vector<Lunation> moons;
    for (double k = std::floor((year - 2000) * kLunationsPerYear) - 1;
         k < (year + 1 - 2000) * kLunationsPerYear + 1; k += 0.5) {
        const double utc = meeusPhase(k) - deltaT(year + 0.5) / 86400;
        const Instant at(round<milliseconds>(Seconds((utc - kJulianDayOfEpoch) * 86400)));
        if (year_month_day(floor<days>(at)).year() == std::chrono::year(year))
            moons.push_back({at, k == std::floor(k) ? MoonDay::New : MoonDay::Full});
    }
    return moons;
}

std::string describe(const Lunation& moon) {
    const sys_days day = floor<days>(moon.at);
    const year_month_day date(day);
    const hh_mm_ss time(floor<minutes>(moon.at - day));
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%d-%02u-%02u %02d:%02d UTC %s", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  moon.turn == MoonDay::Full ? "full" : "new");
    return text.data();
}

/// When the game's sky has the moon opposite the sun, or in line with it: where its lit side turns over.
Instant turnOver(const Lunation& moon) {
    // Falls through 0 at the turn in either case.
    const auto beyond = [&](Instant at) {
        const float lon = moonLightAt(at).subsolarLongitude;
        return std::remainder(moon.turn == MoonDay::Full ? lon : lon + 180, 360.0);
    };
    Instant early = moon.at - 3h;
    Instant late = moon.at + 3h;
    while (late - early > 1s) {
        const Instant middle = early + (late - early) / 2;
        (beyond(middle) > 0 ? early : late) = middle;
    }
    return early;
}

TEST(MoonTable, FindsTheFullAndNewMoonsOfYearsFarAhead) {
    // The game's sky reads the clock's UTC as the ephemeris' own time, which runs ahead of it by about a
    // minute today and over three by 2100, so its moons come late by that much, which no player sees.
    // Beyond that lateness, the game's shortened lunar series puts them up to about a minute off either
    // way; this allowance covers that, and no more, so a moon three minutes early or late fails.
    constexpr double kShortenedSeriesSeconds = 90;
    // A moon is on the UTC day in whose first 23 hourly values the lit share turns. So one in the last
    // hours of a day is on no day, and one in its first hour may be on none; and the share peaks up to
    // half an hour off the moment of opposition. Clear of those hours, the day must be the moon's own.
    constexpr Seconds kLastTurnSeen = 22h;
    constexpr Seconds kMargin = 90min;
    constexpr std::array kZones{0, 9, -5};
    int moons = 0;
    for (const int year : {2040, 2100}) {
        for (const Lunation& moon : lunationsOf(year)) {
            const sys_days day = floor<days>(moon.at);
            SCOPED_TRACE(describe(moon));
            const Instant turn = turnOver(moon);
            EXPECT_NEAR(Seconds(turn - moon.at).count(), deltaT(year + 0.5), kShortenedSeriesSeconds);
            EXPECT_NEAR(moonLightAt(turn).phase, moon.turn == MoonDay::Full ? 100 : 0, kPhaseAtTheTurn);

            const int jisa = kZones[moons++ % kZones.size()];
            std::string marked; // the day before, the day itself and the day after
            for (const days from : {-days(1), days(0), days(1)}) {
                const ClockReading atUtcNoon =
                    local_days((day + from).time_since_epoch()) + 12h + hours(jisa);
                const MoonTable table =
                    MoonTable::forYear(static_cast<int>(year_month_day(floor<days>(atUtcNoon)).year()));
                const MoonDay found = table.checkFullMoon(atUtcNoon, jisa);
                marked += found == MoonDay::Ordinary ? '.' : found == moon.turn ? '#' : '?';
            }
            const Seconds intoTheDay = moon.at - day;
            if (intoTheDay > kMargin && intoTheDay < kLastTurnSeen - kMargin)
                EXPECT_EQ(marked, ".#.");
            else
                EXPECT_THAT(marked, testing::AnyOf(".#.", "..."));
        }
    }
    EXPECT_EQ(moons, 49);
}

TEST(MoonTable, AgreesWithThePublishedFullAndNewMoons) {
    struct Case {
        year_month_day date;
        minutes utc;
        MoonDay turn;
    };
    // Most are eclipses. Each time is within a minute of what Meeus' series for the phases gives.
    for (const Case& moon : {Case{2024y / April / 8, 18h + 21min, MoonDay::New},
                             Case{2025y / January / 29, 12h + 36min, MoonDay::New},
                             Case{2025y / March / 14, 6h + 55min, MoonDay::Full},
                             Case{2025y / March / 29, 10h + 58min, MoonDay::New},
                             Case{2025y / September / 7, 18h + 9min, MoonDay::Full},
                             Case{2025y / September / 21, 19h + 54min, MoonDay::New},
                             Case{2027y / January / 22, 12h + 17min, MoonDay::Full},
                             Case{2027y / February / 6, 15h + 56min, MoonDay::New},
                             Case{2027y / August / 2, 10h + 5min, MoonDay::New},
                             Case{2027y / August / 17, 7h + 29min, MoonDay::Full}}) {
        const MoonTable table = MoonTable::forYear(static_cast<int>(moon.date.year()));
        const ClockReading moment = local_days(moon.date) + moon.utc;
        const std::int64_t row = table.rowAt(moment, 0);
        SCOPED_TRACE(row);
        EXPECT_NEAR(table.row(row).phase, moon.turn == MoonDay::Full ? 100 : 0, kPhaseAtTheTurn);
        // The lit side changes at that very hour.
        EXPECT_EQ(table.row(row - 1).subsolarLongitude > 0, moon.turn == MoonDay::Full);
        EXPECT_EQ(table.row(row + 2).subsolarLongitude > 0, moon.turn == MoonDay::New);

        EXPECT_EQ(table.checkFullMoon(moment + 9h, 9), moon.turn);
        EXPECT_EQ(table.checkFullMoon(moment - days(1), 0), MoonDay::Ordinary);
        EXPECT_EQ(table.checkFullMoon(moment + days(1), 0), MoonDay::Ordinary);
    }
}

TEST(MoonTable, RowsCountUtcHoursFromTheBase) {
    const MoonTable table = MoonTable::forYear(2025);
    EXPECT_EQ(table.rowAt(local_days(2025y / January / 1) + 30min, 9), 15);
    EXPECT_EQ(table.rowAt(local_days(2020y / January / 1), 9), 0);
    EXPECT_EQ(MoonTable::forYear(2024).rowAt(local_days(2024y / January / 2), -5), 29);
}

using NightSky = GameTest;

TEST_F(NightSky, TheMoonIsLitAsTheRealOneIs) {
    struct Case {
        const char* date;
        std::string_view lit; ///< across the disc, from the left
    };
    for (const Case& night :
         {Case{"2027-01-12", "...#"}, Case{"2027-01-18", ".###"}, Case{"2027-01-22", "####"},
          Case{"2027-01-26", "###."}, Case{"2027-02-01", "#..."}, Case{"2027-02-06", "...."},
          Case{"2040-02-20", "..##"}, Case{"2100-02-24", "####"}}) {
        clock.set(std::string(night.date) + "T21:00:00+09:00");
        start(egg());
        const QImage screen = screenshot();
        const Vec2 centre = object("moonAllObj").position() * kPixelsPerUnit;
        const double zoom = screen.width() / 1080.0;
        std::string lit;
        for (const int across : {-75, -20, 20, 75}) {
            const QPointF point(540 + centre.x + across, 960 - centre.y - 24); // above the face's eyes
            lit += screen.pixelColor((point * zoom).toPoint()).red() > 150 ? '#' : '.';
        }
        EXPECT_EQ(lit, night.lit) << night.date;
        EXPECT_EQ(shown("fullMoonObj"), night.lit == "####") << night.date;
    }
}

} // namespace
} // namespace morqi
