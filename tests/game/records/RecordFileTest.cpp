/*
 * Checks how past lives are written to and read from their file, and what the game does when that
 * file is damaged, old or out of step with the save. Some tests call the parser and the writer
 * directly. The others put a chosen text in place of the records file, start the game on it, then
 * compare the file, the list in memory and the screen.
 */
#include "game/records/generationSave.h"
#include "harness/GameTest.h"

namespace morqi {
namespace {

using testing::SizeIs;

class RecordFile : public GameTest {
protected:
    // The text must be replaced between preparing the save and restarting, since the restart is
    // what makes the game read it.
    void startWith(const Save& save, std::string_view text) {
        prepare(save);
        files.replace(generationSave::FileName, text);
        restart();
        wait(2s);
    }
    std::string fileText() const { return files.read(generationSave::FileName).value(); }
};

// The record is filled by position, so moving a member of the struct changes what this test
// writes. The quote in the name checks escaping.
TEST(Generations, TheTextKeepsEveryMemberInItsOrder) {
    const std::vector<GenerationData> records{
        {1, "id", "も\"る", "a", "b", 2, 3, 4, 5, 6, 7, "c", 8, 9, "d", "e", 10, 11, 12}};
    std::string text = serialiseGenerations(records);
    EXPECT_EQ(parseGenerations(text), records);
    // Spaces go from the values as well, so the sample strings must not contain any.
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    EXPECT_EQ(text,
              R"({"GenerationRecord":[{"GenerationNum":1,"MorqiID":"id","Name":"も\"る",)"
              R"("BleakEnemyRecordStr":"a","BleakEnemyRecordStr_2":"b","DeathCount":2,"DeathCount_2":3,)"
              R"("DeathCount_adult":4,"DeathCount_baby":5,"LikeFood":6,"DislikeFood":7,)"
              R"("EatFoodRecordStr":"c","IsSavePicture":8,"PictureID":9,"BeBorn_at":"d",)"
              R"("Reincarnation_at":"e","Albino":10,"MaxSize":11,"Personality":12}]})");
}

TEST_F(RecordFile, ADamagedOneIsKeptAndItsLivesBecomePlaceholders) {
    for (const char* damaged : {R"({"GenerationRecord":[{"Na)", "[]", R"({"GenerationRecord":[7]})",
                                R"({"GenerationRecord":[{"MaxSize":"big"}]})"}) {
        SCOPED_TRACE(damaged);
        startWith(adult().with(key::generation, 3), damaged);
        EXPECT_EQ(files.read("generations.json.damaged"), damaged);
        const auto book = parseGenerations(fileText());
        ASSERT_THAT(book, SizeIs(3));
        // The ID differs on each run, so it is copied from the result; the next line then checks
        // that two placeholders do not share one.
        EXPECT_EQ(book[2], (GenerationData{.GenerationNum = 3, .MorqiID = book[2].MorqiID, .Name = "MorQi"}));
        EXPECT_NE(book[1].MorqiID, book[2].MorqiID);
        EXPECT_TRUE(shown("AdultObj"));
    }
    tap("profileButton");
    // Three placeholders and the present life make 4.
    EXPECT_EQ(text("GenePanelTxt"), "4") << "blank pages count as lives";
}

// Half a million nested arrays must be refused with an exception, not exhaust the stack. The same
// brackets inside a string are plain text, even after an escaped quote.
TEST_F(RecordFile, BracketsAreDamageWhenTheyNestDeeplyButNotInAName) {
    const std::string deep = std::string(500'000, '[') + std::string(500'000, ']');
    EXPECT_THROW(parseGenerations(R"({"GenerationRecord":[{"Name":)" + deep + "}]}"), std::invalid_argument);
    const std::vector<GenerationData> records{{.MorqiID = "\\", .Name = '"' + deep}};
    // Comparing to a bool keeps a failure from printing a million brackets.
    EXPECT_TRUE(parseGenerations(serialiseGenerations(records)) == records);
}

// The new ID has 32 characters, while both the loaded text and the file stay as they were.
TEST_F(RecordFile, AnOldRecordGetsAnIdInMemoryAlone) {
    const std::string old = R"({"GenerationRecord":[{"Name":"Elder"}]})";
    startWith(adult().with(key::generation, 1), old);
    EXPECT_THAT(component<generationSave>().records.at(0).MorqiID, SizeIs(32));
    EXPECT_EQ(component<generationSave>().jsonData, old);
    EXPECT_EQ(fileText(), old);
}

TEST_F(RecordFile, ABookThatOutlivedItsSaveLosesNothingToTheNextRebirth) {
    const GenerationData elder{
        .MorqiID = "e", .Name = "Elder", .EatFoodRecordStr = "9,9,9,9,9,9,", .IsSavePicture = 1};
    startWith(adult().growth(4320).with(key::isReincarnation, 1), serialiseGenerations({elder}));
    tap("ReincarnationButton");
    // Exactly two entries may remain: the elder, unchanged and still first, and the life that has
    // just ended.
    EXPECT_THAT(parseGenerations(fileText()), testing::ElementsAre(elder, testing::_));
}

} // namespace
} // namespace morqi
