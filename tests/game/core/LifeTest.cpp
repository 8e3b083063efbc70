/*
 * Follows a creature from egg to rebirth and checks what passes into the next life. A rebirth
 * writes a record of the old life to the book, a file of generations, then plays a show of a few
 * seconds and leaves an egg with fresh counters. The tests interrupt, repeat or block that
 * sequence and expect one record and one egg at the end. The Profile tests use the same fixture
 * for the name and for the portrait, which can depend on the book.
 */
#include "game/core/GameManager.h"
#include "game/records/generationSave.h"
#include "harness/GameTest.h"
#include "harness/Kills.h"

namespace morqi {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

// The meals, enemies and deaths are there to be recognised in the record: the food becomes
// "3,12,0,0,0,5," and the enemies "2,0,1,".
Save readyForRebirth() {
    return adult()
        .growth(4320)
        .with(key::isReincarnation, 1)
        .with(key::EatFood[0], 3)
        .with(key::EatFood[1], 12)
        .with(key::EatFood[5], 5)
        .with(key::BleakEnemy[0], 2)
        .with(key::BleakEnemy[2], 1)
        .with(key::NumberOfDeaths, 1)
        .with(key::NumberOfDeaths_baby, 1);
}

class Life : public GameTest {
protected:
    // Reads the file instead of the game's memory, so it shows what a restart would find.
    std::vector<GenerationData> book() const {
        return parseGenerations(files.read(generationSave::FileName).value());
    }

    void rename(std::string_view name) {
        tap("namePanel_edit");
        type(name);
        pressEnter();
    }

    // One visit: drives off an enemy, cleans the water and feeds one meal. The order matters, as
    // the tabs can be used again only once the enemy and the cover are gone.
    void lookAfterIt() {
        while (shown("breakEnemyButton")) {
            // Tried rather than demanded, because the button can vanish with the last hit.
            tryTap("breakEnemyButton");
            wait(100ms);
        }
        waitUntil([&] { return !shown("CloseTabCover1") && shown("tab1"); });
        tap("tab0");
        tap("cleanWaterButton");
        if (shown("panel0"))
            tap("panel0Back");
        const int meals = saved(key::EatFood[3]);
        tap("tab1");
        tap("foodChoice3");
        tap("eatButton");
        // An enemy can interrupt the meal; without the second condition the wait would not notice.
        // The next visit then deals with the enemy.
        waitUntil([&] { return saved(key::EatFood[3]) > meals || shown("breakEnemyButton"); });
    }
};

TEST_F(Life, FromTheFirstStartToTheSecondEgg) {
    start(Save());
    wait(3s);
    tap("HowUsePanelBack");
    tap("profileButton");
    rename("Pip");
    tap("panel5Back");
    EXPECT_TRUE(shown("EggObjList0"));

    leaveFor(35min);
    EXPECT_TRUE(shown("BabyObj"));
    for (int visits = 0; !shown("ReincarnationButton"); ++visits) {
        // From 35 to 390 in steps of 45 takes about 8 visits, and on to 4320 in steps of 200 about
        // 20, so 40 means that growth has stalled.
        ASSERT_LT(visits, 40);
        ASSERT_FALSE(shown("GameOverPanel")) << text("infoText") << " at " << saved(key::GrowthPoint);
        lookAfterIt();
        // Each step stays below the limit of its stage: 45 minutes against a baby's hunger of 60,
        // 200 against an adult's dirt of 240.
        leaveFor(shown("BabyObj") ? 45min : 200min);
    }

    // Read before the rebirth, which sets the meal counters back to 0.
    const int meals = saved(key::EatFood[3]);
    tap("ReincarnationButton");
    wait(6s);
    EXPECT_TRUE(shown("EggObjList0"));
    EXPECT_EQ(text("nameText"), "Pip.Jr");
    ASSERT_THAT(book(), SizeIs(1));
    EXPECT_EQ(book()[0].Name, "Pip");
    EXPECT_EQ(book()[0].EatFoodRecordStr, "0,0,0," + std::to_string(meals) + ",0,0,");
    EXPECT_EQ(book()[0].DeathCount, 0);
    tap("profileButton");
    EXPECT_EQ(text("GenePanelTxt"), "2");
}

TEST_F(Life, TheRebirthRecordsItPlaysTheShowAndDrawsNewTraits) {
    start(readyForRebirth().points(500).with(key::morqiName, "Bartholomew🐟XY"));
    dice.always(10, 2);
    tap("ReincarnationButton");
    // Asks for the rebirth again while the first is under way; the single record and generation 1
    // below show that it is not carried out twice.
    component<GameManager>().reincarnationData();
    EXPECT_TRUE(shown("shinka") && shown("AdultObj"));
    EXPECT_FALSE(tryTap("settingsButton"));
    wait(2100ms);
    EXPECT_TRUE(shown("eggDummy") && !shown("player"));
    wait(3200ms);
    EXPECT_TRUE(shown("EggObjList0") && shown("infoTextObj"));
    EXPECT_FALSE(shown("eggDummy") || shown("shinka") || shown("ReincarnationButton") || shown("kirakira"));
    EXPECT_EQ(audio.timesPlayed("effects/rebirth") + audio.timesPlayed("effects/birth"), 2);

    ASSERT_THAT(book(), SizeIs(1));
    const GenerationData record = book()[0];
    EXPECT_THAT(record.MorqiID, testing::MatchesRegex("[0-9a-f]{32}"));
    // The ID is random, so it is copied from the record itself, and just its form is checked
    // above.
    EXPECT_EQ(record, (GenerationData{0, record.MorqiID, "Bartholomew🐟XY", "2,0,1,", "2,0,1,", 1, 1, 0, 1, 1,
                                      2, "3,12,0,0,0,5,", 1, 0, "", "", 0, 8, 3}));
    // Eleven letters and a fish of two units: a cut after twelve units, which leaves room for
    // ".Jr" within fifteen, would split the fish, so it is dropped whole.
    EXPECT_EQ(text("nameText"), "Bartholomew.Jr") << "the twelfth unit is half a fish";
    EXPECT_NE(saved(key::like_food), saved(key::unlike_food));
    EXPECT_THAT((std::array{saved(key::generation), saved(key::isAlbino), saved(key::EatFood[1]),
                            saved(key::NumberOfDeaths), saved(key::MaximumMorQiSize)}),
                ElementsAre(1, 2, 0, 0, 0));
}

TEST_F(Life, ARebirthKilledAtAnyMomentLeavesOneRecordAndOneEgg) {
    start(readyForRebirth());
    // Not by a tap, which would run the frame that follows the writing of the file.
    component<GameManager>().reincarnationData();
    // Six seconds of frames cover the whole show, so the kills fall before, during and after the
    // birth of the egg.
    const std::vector<Remains> kills = killAtEveryFrame(*this, 6 * 60);
    ASSERT_TRUE(shown("EggObjList0")) << "the kills must reach into the next life";
    for (std::size_t kill = 0; kill < kills.size(); ++kill) {
        SCOPED_TRACE(kill);
        restartFrom(*this, kills[kill]);
        // The first remains have the record in the file but still show the old adult, so the
        // button is tapped again. That must not add a second record.
        if (kill == 0) {
            tap("ReincarnationButton");
            wait(6s);
        }
        ASSERT_THAT(book(), SizeIs(1));
        EXPECT_EQ(book()[0].EatFoodRecordStr, "3,12,0,0,0,5,");
        EXPECT_EQ(book()[0].PictureID, 0);
        EXPECT_TRUE(shown("EggObjList0"));
        EXPECT_EQ(saved(key::generation), 1);
        EXPECT_EQ(text("nameText"), "MorQi.Jr");
    }
}

// The 50 minutes belong to the old life. If the rest of the catch-up ran on after the rebirth, the
// egg would begin with growth and dirt.
TEST_F(Life, ARebirthInTheMiddleOfACatchUpLeavesTheEggItsYouth) {
    prepare(readyForRebirth().at(key::Last_at, -50min));
    open();
    tap("ReincarnationButton");
    wait(6s);
    EXPECT_THAT((std::array{saved(key::GrowthPoint), saved(key::dirtPoint), saved(key::hungerPoint)}),
                ElementsAre(0, 0, 0));
}

TEST_F(Life, ARebirthThatCannotBeRecordedIsRefusedAndCanBeTriedAgain) {
    start(readyForRebirth().asleep());
    // A folder with the name of the new file stands in the way, so the book cannot be written. The
    // refusal must change nothing: same generation, still asleep, and the meals intact for the
    // second try.
    const auto obstacle = folder.path() / "generations.json.new";
    std::filesystem::create_directory(obstacle);
    tap("ReincarnationButton");
    EXPECT_FALSE(shown("shinka"));
    EXPECT_EQ(parameter("AdultObj", "iyanakao"), Parameter::kShown);
    EXPECT_EQ(saved(key::generation), 0);
    EXPECT_TRUE(component<GameManager>().isSleep) << "it is still asleep";

    std::filesystem::remove(obstacle);
    tap("ReincarnationButton");
    ASSERT_THAT(book(), SizeIs(1));
    EXPECT_EQ(book()[0].EatFoodRecordStr, "3,12,0,0,0,5,");
    wait(6s);
    EXPECT_TRUE(shown("EggObjList0"));
    EXPECT_FALSE(component<GameManager>().isSleep || shown("nightImage")) << "the egg is born awake";
}

// Size is liked minus disliked meals, divided by deaths plus one and kept between 1 and 15. With
// three deaths 7 liked meals give 7 / 4, cut to 1, and 8 give 2; 40 meals stop at 15.
TEST_F(Life, LikedMealsDecideTheAdultSizeAndDeathsDivideIt) {
    const struct {
        int liked, disliked, deaths, size;
    } cases[] = {{9, 2, 0, 7}, {2, 9, 0, 1}, {40, 0, 0, 15}, {7, 0, 3, 1}, {8, 0, 3, 2}};
    start(adult());
    for (const auto& [liked, disliked, deaths, size] : cases) {
        // The liked meals are split over two foods, so the sum of both has to count.
        store().set(key::EatFood[1], liked / 2);
        store().set(key::EatFood[5], liked - liked / 2);
        store().set(key::EatFood[4], disliked);
        store().set(key::NumberOfDeaths, deaths);
        EXPECT_EQ(component<GameManager>().CalculateMorQiScore(), size) << liked;
    }
}

using Profile = Life;

TEST_F(Profile, ANameIsCutToFifteenUnitsAndNeverEmpty) {
    start(adult());
    tap("profileButton");
    // An empty entry keeps the previous name. Fourteen letters and a fish make sixteen units;
    // cutting at fifteen would halve the fish, so it goes entirely.
    const std::pair<const char*, const char*> typedAndKept[] = {
        {"もるきちゃん", "もるきちゃん"},
        {"", "もるきちゃん"},
        {"abcdefghijklmnopq", "abcdefghijklmno"},
        {"abcdefghijklmn🐟", "abcdefghijklmn"},
    };
    for (const auto& [typed, kept] : typedAndKept) {
        rename(typed);
        EXPECT_EQ(text("inputField_name"), kept);
        EXPECT_EQ(text("nameText"), kept);
    }
    // Leaving by either button must save the text without Enter; each types its own name so that
    // the two results can be told apart.
    for (const std::string button : {"namePanel_done", "panel5Back"}) {
        tap("namePanel_edit");
        type(button);
        tap(button);
        EXPECT_EQ(saved(key::morqiName), button);
    }
    restart();
    EXPECT_EQ(text("nameText"), "panel5Back");
}

TEST_F(Profile, ThePortraitFollowsStageColourAndTheBook) {
    // Builds a book in which the records differ only in their picture.
    const auto bookOf = [](std::initializer_list<int> pictures) {
        std::vector<GenerationData> records;
        for (const int picture : pictures)
            records.push_back({.PictureID = picture});
        return serialiseGenerations(records);
    };
    // From the book an adult takes the lowest picture not yet used, so 0 and 2 lead to 1. When 1
    // to 11 are all used, it takes the one after the last record's, here 3 + 1.
    const struct {
        Save save;
        std::string book;
        const char* portrait;
    } cases[] = {
        {egg().growth(24), "", "egg/2"},
        {egg().growth(25), "", "egg/3"},
        {baby().with(key::isAlbino, 1), "", "baby/albino/"},
        {adult().with(key::isAlbino, 2).with(key::isEnemy, 1), "", "adult/melanin/"},
        {adult().growth(3010), bookOf({0, 2}), "generation/normal/1"},
        {adult().growth(3010), bookOf({0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 3}), "generation/normal/4"},
    };
    for (const auto& [save, records, portrait] : cases) {
        prepare(save);
        // Replaced before the restart, so that the game starts with this book.
        files.replace(generationSave::FileName, records);
        restart();
        tap("profileButton");
        EXPECT_THAT(art("GenePanelImg"), testing::StartsWith(portrait));
    }
}

} // namespace
} // namespace morqi
