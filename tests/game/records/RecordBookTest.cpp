/*
 * Seeds the game with past lives, opens the records page and checks what it shows. Two helpers
 * carry the page tests: one opens the book and forces a layout, the other counts the slots that
 * exist at that moment. Two table tests skip the page: they swap the record list inside the
 * running game and ask the controller directly for a picture or a size. Slots are numbered from
 * zero by life, three to a line.
 */
#include "engine/view/Items.h"
#include "engine/view/Stage.h"
#include "game/records/generatinController.h"
#include "game/records/generationSave.h"
#include "harness/GameTest.h"
#include "harness/PastLives.h"

#include <QTest>

#include <climits>

namespace morqi {
namespace {

class RecordBook : public GameTest {
protected:
    // The screenshot has to come last: slots are found by name afterwards, and they exist only
    // once the lines are laid out.
    void openBook(const std::vector<GenerationData>& lives) {
        startWithLives(*this, lives);
        tap("recordsButton");
        screenshot(); // lays the lines out
    }
    // Counts by name prefix, so blank slots count too: an empty book still gives 3. Slots that are
    // out of view and not built are missing from the count.
    int slotsBuilt() const {
        int count = 0;
        view::forEachItem(object("geneRecordList").item(), [&](const QQuickItem& item) {
            count += item.objectName().startsWith("geneRButton") ? 1 : 0;
        });
        return count;
    }
};

TEST_F(RecordBook, AnEmptyBookHasOneLineOfEmptySlots) {
    openBook({});
    EXPECT_EQ(text("historyTitleText"), "MorQi memories");
    EXPECT_EQ(slotsBuilt(), 3);
    for (const char* marker : {"geneNoData0", "geneNoData1", "geneNoData2"})
        EXPECT_TRUE(shown(marker));
    EXPECT_FALSE(shown("geneArrow0"));
    tap("geneRButton0");
    EXPECT_FALSE(shown("geneDetailObject"));
}

// Slots 0 to 2 fill the bottom line. Life 4 sits in slot 3 on the line above, which leaves slots 4
// and 5 blank. A larger y is higher up here.
TEST_F(RecordBook, FourLivesMakeTwoLinesWithTheNewestOnTop) {
    openBook(pastLives(4));
    EXPECT_EQ(object("geneRecordList").item().property("contentHeight"), 1200);
    EXPECT_GT(object("geneRButton3").position().y, object("geneRButton0").position().y);
    EXPECT_EQ(text("geneNumber3"), "4");
    EXPECT_EQ(art("geneImage3"), "generation/normal/3");
    EXPECT_FALSE(shown("geneNoData3"));
    EXPECT_TRUE(shown("geneNoData4") && shown("geneNoData5"));
    EXPECT_TRUE(shown("geneArrow1"));
    EXPECT_FALSE(shown("geneArrow0"));
    tap("geneRButton4");
    EXPECT_FALSE(shown("geneDetailObject"));
}

TEST_F(RecordBook, APhotographOpensItsLife) {
    auto lives = pastLives(2);
    lives[0].DeathCount_2 = 3;
    // A size of zero makes the page fall back on the estimate from meals: 8 liked less 1 disliked
    // is 7, times 50 gives 350. A death count of zero reads NODATA.
    lives[1].DeathCount_2 = lives[1].MaxSize = 0;
    openBook(lives);

    tap("geneRButton0");
    EXPECT_EQ(art("geneDetailImage"), "generation/normal/0");
    EXPECT_EQ(text("geneDetailName"), "Life 1");
    EXPECT_EQ(text("geneDetailDeathCount"), "3MorQi");
    EXPECT_EQ(text("geneMorQiSize"), "350");
    pressEscape();

    tap("geneRButton1");
    EXPECT_EQ(text("geneDetailNumber"), "2");
    EXPECT_EQ(text("geneDetailDeathCount"), "NODATA");
    EXPECT_EQ(text("geneMorQiSize"), "350") << "eight liked meals less one disliked";
    tap("geneDetailObjectBack");
    tap("panel4Back");
    EXPECT_FALSE(shown("panel4"));
}

// A saved picture is used for numbers up to 11; 12 and -1 drop to old/0, even with an ID of "5".
// Without a saved picture the last character of the ID is read as a lower-case hex digit, so "12f"
// gives 15 while "12F" gives 0.
TEST_F(RecordBook, ChoosesEachRecordsPicture) {
    const std::vector<std::pair<GenerationData, std::string>> cases{
        {{.IsSavePicture = 1, .PictureID = 11}, "generation/normal/11"},
        {{.IsSavePicture = 1, .PictureID = 2, .Albino = 1}, "generation/albino/2"},
        {{.IsSavePicture = 1, .PictureID = 2, .Albino = 2}, "generation/melanin/2"},
        {{.IsSavePicture = 1, .PictureID = 2, .Albino = 9}, "generation/normal/2"},
        {{.MorqiID = "5", .IsSavePicture = 1, .PictureID = 12, .Albino = 1}, "old/0"},
        {{.MorqiID = "5", .IsSavePicture = 1, .PictureID = -1}, "old/0"},
        {{.MorqiID = "ab9", .PictureID = 3}, "old/9"},
        {{.MorqiID = "12f"}, "old/15"},
        {{.MorqiID = "12F"}, "old/0"},
        {{}, "old/0"},
    };
    start(adult());
    const auto& book = component<generatinController>();
    for (const auto& [life, picture] : cases) {
        component<generationSave>().records = {life};
        EXPECT_EQ(book.searchRecordImage(0), picture) << serialiseGenerations({life});
    }
    // One record is left in the list, so index 1 is past its end and must give the default
    // picture.
    EXPECT_EQ(book.searchRecordImage(1), "old/0");
}

// The rows follow one sum: liked meals less disliked ones, divided by deaths plus one, times 50,
// kept between 50 and 750. Row two is 4 + 6 liked less 1 + 2 disliked, so 7 and 350. Row one
// shares 5 meals by 2 and counts 2 steps, so 100. Meals that are too few or unreadable give 50, a
// dislike outside the groups takes nothing off, and the -1 and INT_MAX deaths must not upset the
// division.
TEST_F(RecordBook, EstimatesASizeFromTheMeals) {
    struct Case {
        const char* meals;
        int likes, dislikes, deaths, size;
    };
    const std::vector<Case> cases{
        {"5,0,0,0,0,0,", 0, 1, 1, 100},
        {"0,4,1,0,2,6,", 1, 2, 0, 350}, // foods 1 and 5 are one group, 2 and 4 another
        {"0,1,0,9,0,0,", 1, 3, 0, 50},
        {"0,0,0,99,0,0,", 3, 1, 0, 750},
        {"", 1, 2, 0, 50},
        {"0,9,", 1, 2, 0, 50},
        {"0,9,x,0,0,0,", 1, 2, 0, 50},
        {"0,9,3,0,0,0,", 1, 4, 0, 450},
        {"0,9,3,0,0,0,", -1, 2, 0, 50},
        {"0,4,0,0,0,0,", 1, 2, -1, 200},
        {"0,2147483647,0,0,0,2147483647,", 1, 2, INT_MAX, 100},
    };
    start(adult());
    for (const Case& life : cases) {
        component<generationSave>().records = {{.DeathCount_2 = life.deaths,
                                                .LikeFood = life.likes,
                                                .DislikeFood = life.dislikes,
                                                .EatFoodRecordStr = life.meals}};
        EXPECT_EQ(component<generatinController>().searchMorQiSize(0), life.size) << life.meals;
    }
}

// A thousand lives need 334 lines, and the top one holds slot 999 alone. Nothing may be built
// before the page opens, and after the jump at most 15 slots, or five lines, may exist.
TEST_F(RecordBook, AThickBookBuildsOnlyWhatIsInViewAndScrollsToItsFirstLife) {
    startWithLives(*this, pastLives(1000));
    EXPECT_EQ(slotsBuilt(), 0);
    tap("recordsButton");
    screenshot();
    EXPECT_EQ(text("geneNumber999"), "1000");

    // A drag that starts on a photograph scrolls, and does not open it.
    const QQuickItem& photograph = object("geneRButton993").item();
    // The point is worked out once, before the drag, because the photograph itself moves as the
    // list scrolls.
    QPoint finger = photograph.mapToScene(photograph.boundingRect().center()).toPoint();
    QTest::mousePress(&stage().window(), Qt::LeftButton, {}, finger);
    // Ten steps of 30 pixels carry the finger 300 upwards. The release below uses the last point,
    // so it adds no jump of its own.
    for (int move = 0; move < 10; ++move)
        QTest::mouseMove(&stage().window(), finger -= QPoint(0, 30));
    QTest::mouseRelease(&stage().window(), Qt::LeftButton, {}, finger);
    screenshot();
    EXPECT_FALSE(shown("geneDetailObject"));
    EXPECT_EQ(text("geneNumber990"), "991");

    const QQuickItem& bookmark = object("recordBookmark").item();
    // A click 4 pixels above the bookmark's lower end jumps to the oldest lives, so slot 0 is
    // built and can be tapped.
    QTest::mouseClick(&stage().window(), Qt::LeftButton, {},
                      bookmark.mapToScene({bookmark.width() / 2, bookmark.height() - 4}).toPoint());
    screenshot();
    EXPECT_LE(slotsBuilt(), 15);
    tap("geneRButton0");
    EXPECT_EQ(text("geneDetailName"), "Life 1");
}

} // namespace
} // namespace morqi
