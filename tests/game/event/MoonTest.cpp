#include "game/event/MoonTable.h"
#include "harness/GameTest.h"

#include <QImage>

namespace morqi {
namespace {

using namespace std::chrono;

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
        EXPECT_NEAR(table.row(row).phase, moon.turn == MoonDay::Full ? 100 : 0, 0.25);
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
          Case{"2027-01-26", "###."}, Case{"2027-02-01", "#..."}, Case{"2027-02-06", "...."}}) {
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
