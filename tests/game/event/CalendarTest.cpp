/*
 * Sets the clock to chosen Japanese dates and checks what the game makes of them: decorations,
 * costumes on sale, what a new month takes off, and the pictures painted by minutes spent in a
 * costume. Time passes either in play, with wait, or away from the game, with leaveFor and
 * minimiseFor, and results are read from the screen and the save.
 */
#include "../costume/WardrobeTest.h"
#include "game/event/eventScript.h"

namespace morqi {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;

class Calendar : public WardrobeTest {
protected:
    // The clock is set before the start, so the game opens on that date. The time is Japanese:
    // 23:59:56 is four seconds before midnight there.
    void startOn(const std::string& date, const Save& save, const std::string& time = "10:00:00") {
        clock.set(date + "T" + time + "+09:00");
        start(rich(save));
    }
};

TEST_F(Calendar, EachDateBringsItsDecorationsAndCostumes) {
    struct Case {
        const char* date;
        bool odd, even, monthPiece, limited, dolls;
    };
    // The year counts as well as the month: March 2025 has decorations and the month piece, March
    // 2026 neither. The dolls' tile opens on the 3rd of March but not on the 4th.
    for (const Case& day : {Case{"2025-03-03", true, false, true, false, true},
                            Case{"2025-03-04", true, false, true, false, false},
                            Case{"2025-12-03", false, true, true, true, false},
                            Case{"2026-03-03", false, false, false, true, true}}) {
        SCOPED_TRACE(day.date);
        startOn(day.date, adult());
        EXPECT_EQ(shown("oddMonthObj"), day.odd);
        EXPECT_EQ(shown("evenMonthObj"), day.even);
        EXPECT_EQ(shown("easel"), day.odd || day.even);
        tap("tab2");
        tap("seasonShelf");
        EXPECT_EQ(shown("GenteiSoubiMenuBtn"), day.limited);
        for (const auto& [tile, isOpen] :
             {std::pair{"mounthlyBtn", day.monthPiece}, {"DollsFestivalBtn", day.dolls}}) {
            tryTap(tile);
            EXPECT_EQ(shown("EquipmentPanel"), isOpen) << tile;
            // A panel left open by the first tile would make the second seem to open too.
            object("EquipmentPanel").hide();
        }
    }
}

TEST_F(Calendar, TheMonthPieceStaysOnOnlyInItsMonthsAndTheCardSaysSo) {
    struct Case {
        const char* date;
        int price;
        int staysOn;
        std::set<std::string> seen;
    };
    // Staying on and being seen are separate: May's piece stays on but is not drawn, and April's
    // leaves nothing worn, although costume 3 was on at the start.
    for (const Case& month :
         {Case{"2025-04-10", 2000, 0, {}}, Case{"2025-05-10", 1500, 1, {}},
          Case{"2025-08-10", 2000, 1, {"monthly_8"}}, Case{"2025-09-10", 1500, 1, {"monthly_9"}}}) {
        SCOPED_TRACE(month.date);
        startOn(month.date, wearing(adult(), 3));
        EXPECT_EQ(buy("mounthlyBtn"), month.price);
        EXPECT_THAT(text("costumePower"), HasSubstr(month.seen.empty() ? "not show" : "eels"));
        EXPECT_EQ(saved(key::isEquipment), month.staysOn);
        EXPECT_EQ(onAdult(), month.seen);
        EXPECT_EQ(saved(key::isAprilEquipment), clock.now().month() == 4);
    }
    // Relies on the loop's last case, September, still being in play.
    EXPECT_EQ(parameter("AdultObj", "monthly_9_1"), Parameter::kShown);

    // The right month in a later year is not enough to keep costume 11 on.
    startOn("2026-09-10", wearing(adult(), 11));
    EXPECT_EQ(saved(key::isEquipment), 0);
}

TEST_F(Calendar, ANewMonthTakesOffTheMonthPieceAndTheSandcastleOnly) {
    // 13 is the control: it must outlast the midnight that takes off 11 and 12.
    for (const int costume : {11, 12, 13}) {
        startOn("2025-08-31", wearing(adult(), costume), "23:59:56");
        EXPECT_EQ(onAdult().size(), 1u);
        wait(6s);
        EXPECT_EQ(onAdult().size(), costume == 13) << costume;
        EXPECT_EQ(saved(key::isEquipment), costume == 13) << costume;
    }
}

TEST_F(Calendar, NoodlesRideTheSlideForFourSecondsAndASecondHelpingStartsOver) {
    const auto flow = [this] { return parameter("NagashiSoumen", "soumen_on"); };
    startOn("2025-07-07", adult().hunger(100));
    for (const char* control : {"tab1", "foodChoice0", "eatButton"})
        tap(control);
    wait(2s);
    EXPECT_NEAR(flow(), 15, 1);
    component<eventScript>().StartSoumenAnimation();
    // The flow climbs by 7.5 a second, to 30 in four. Three seconds after the second helping it is
    // at 22.5; had the first run on, it would be at 30 by now.
    wait(3s);
    EXPECT_NEAR(flow(), 22.5, 1);
    wait(1.1s);
    EXPECT_EQ(flow(), 30);
}

TEST_F(Calendar, AprilFoolCaptionsComeFromTheDebugPanel) {
    allowDebugging();
    start(adult());
    dice.always(5, 3);
    tapDebug("Calendar", "April Fool captions");
    EXPECT_EQ(art("enemyPanelImage_List0"), "enemy.fib3");
    EXPECT_EQ(art("enemyPanelImage_List1"), "enemy.fib3");
}

// The picture game

constexpr IntKey kMarchScore{"artworkMarch_Score"};
// The number after the # in the picture's art; the out-of-range -7 saved below is drawn as 0.
constexpr IntKey kMarchPicture{"artworkMarch_Picture"};
constexpr IntKey kMarchTimer{"artworkMarch_Timer"};

TEST_F(Calendar, MinutesInTheMarchCostumePaintItsPicture) {
    startOn("2025-03-10", adult().with(kMarchPicture, -7));
    // The easel counts months from 0 and the art from 1, so March is targetImageList2 but
    // artwork/3.
    EXPECT_EQ(art("targetImageList2"), "artwork/3#0");
    buy("marchCostume0");
    leaveFor(25min + 50s);
    EXPECT_EQ(saved(kMarchScore), 25) << "minutes are rounded down";
    EXPECT_EQ(art("targetImageList2"), "artwork/3#2");
    EXPECT_TRUE(shown("targetImageList2"));

    tap("sleepButton_off");
    leaveFor(20min);
    tap("sleepButton_on");
    EXPECT_EQ(saved(kMarchScore), 25) << "sleep does not count";

    // Five more minutes make 30, which finishes the picture, and a roll of two picks the finish: 1
    // gives picture 4. The roll is then changed to 0, so a redraw on buying the costume again
    // would show; the 4 must stay.
    dice.always(2, 1);
    leaveFor(5min);
    EXPECT_EQ(art("targetImageList2"), "artwork/3#4");
    dice.always(2, 0);
    buy("marchCostume0");
    EXPECT_EQ(saved(kMarchTimer), 0);
    EXPECT_EQ(saved(kMarchPicture), 4);
}

TEST_F(Calendar, TakingTheMonthPieceOffCountsItsMinutes) {
    startOn("2025-09-10", adult());
    buy("mounthlyBtn");
    leaveFor(12min);
    // Taking the piece off is itself enough to bring the picture up to date with the 12 minutes.
    takeOff();
    EXPECT_EQ(art("targetImageList8"), "artwork/9#1");
    EXPECT_THAT(onAdult(), IsEmpty());
}

TEST_F(Calendar, TheEaselFollowsTheMonthThereAndBack) {
    startOn("2025-05-31", egg(), "23:59:56");
    wait(6s);
    EXPECT_TRUE(shown("targetImageList5") && !shown("targetImageList4"));
    clock.set("2025-05-31T23:59:40+09:00");
    // One second away and three in play end at about 23:59:44, still in May, so the easel must
    // have gone back a month.
    minimiseFor(1s);
    wait(3s);
    EXPECT_TRUE(shown("targetImageList4") && !shown("targetImageList5"));
}

TEST_F(Calendar, TheOlderPictureGamesRoundTheirMinutesAndHeedTheBrush) {
    allowDebugging();
    start(adult());
    tapDebug("Momo", "Start timer");
    // Rounds to the nearest minute, making 10, whereas the March costume's 25 minutes 50 seconds
    // count as 25.
    minimiseFor(9min + 40s);
    tapDebug("Momo", "Stop timer");
    EXPECT_EQ(saved(key::momo_Score), 10);
    EXPECT_EQ(saved(key::completion_momo), 1);
    EXPECT_FALSE(shown("targetImageList2"));
    tapDebug("Momo", "Load and show");
    EXPECT_TRUE(shown("targetImageList2"));
    EXPECT_EQ(art("targetImageList2"), "artwork/3#1");

    tapDebug("Easter", "Draw a finish");
    // The finish is left to chance here, so the test asks only for a number from 3 up.
    EXPECT_GE(saved(key::completion_Easter), 3);
    EXPECT_FALSE(shown("targetImageList3"));

    // With the brush marked as dropped, the check must stop the running timer and show the brush.
    store().save(key::DropFude_February, 1);
    tapDebug("Yukidaruma", "Start timer");
    tapDebug("Yukidaruma", "Check brush");
    EXPECT_EQ(saved(key::FebruaryTimer_Flg), 0);
    EXPECT_TRUE(shown("fudeObj"));
}

} // namespace
} // namespace morqi
