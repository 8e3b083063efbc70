/*
 * Runs the game against scripted HTTP answers and checks which ornaments end up standing in the
 * tank. The fixture serves a JSON file of records and two pictures; a test starts from a save
 * whose list says which records are owned, lets game time pass, and reads the names and pictures
 * of the items back. Several tests reopen the game or look into its files, because the downloaded
 * file and pictures are also kept on disk.
 */
#include "engine/Bitmap.h"
#include "game/online/Okimono.h"
#include "harness/GameTest.h"

#include <QBuffer>
#include <QImage>
#include <QQuickItem>

namespace morqi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kFile = "/morqi_app/gift/json/OkimonoData.json";
constexpr auto kCachedFile = "Json/OkimonoData.json";

// The format sets the bytes, not the name they are served under, so a test can offer a BMP as
// other.png.
std::string picture(int side, const char* format = "png") {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer file;
    image.save(&file, format);
    return file.data().toStdString();
}

// Needs at least one picture, since substr(1) throws on an empty string. MaxX is written as a
// string and the other numbers as numbers, so the reader has to take both.
std::string fileOf(const std::vector<std::string>& pictures) {
    std::string records;
    for (const std::string& name : pictures)
        records +=
            R"(,{"MinX":0.5,"MaxX":"0.75","MinY":0.25,"MaxY":0.25,"AspectRate":2,"URI":")" + name + "\"}";
    // Each record begins with a comma, and substr(1) drops the one before the first record.
    return R"({"OkimonoDataRecord":[)" + records.substr(1) + "]}";
}

// The position in the list is the index of the record, and 1 means owned. With the two records of
// the fixture, "x,1,1,1" gives 置物_1 alone: entry 0 is not 1, and entries 2 and 3 have no record.
Save owning(const char* list) {
    return adult().with(key::availableOkimonoList, list);
}

class Ornaments : public GameTest {
protected:
    Ornaments() {
        http.answer(kFile, fileOf({"a.png", "b.jpg"}));
        http.answer("/img/a.png", picture(8));
        http.answer("/img/b.jpg", picture(8, "jpeg"));
    }

    /// Each as "name picture".
    std::vector<std::string> standing() const {
        // The path is cut to its last part, so a picture under any folder compares as plain
        // "b.jpg". An ornament without a usable picture shows up as "fallback".
        std::vector<std::string> found;
        for (const QQuickItem* item : object("OkimonoParent").item().childItems())
            if (item->objectName().startsWith("置物"))
                found.push_back((item->objectName() + ' ' + item->property("art").toString().section('/', -1))
                                    .toStdString());
        return found;
    }
    void refresh() { component<Okimono>().start(component<Okimono>().setInitialOkimonoCroutine(true)); }
};

TEST_F(Ornaments, OwnedOnesStandWhereTheFileSaysAndComeFromTheCacheNextTime) {
    start(owning("x,1,1,1"));
    wait(3s);
    EXPECT_THAT(standing(), ElementsAre("置物_1 b.jpg"));
    const QQuickItem& ornament = object("置物_1").item();
    // The record spans 0.5 to 0.75 of a width of 1080, which gives 270, and the aspect rate of 2
    // halves that to a height of 135.
    EXPECT_EQ(QRectF(ornament.position(), ornament.size()), QRectF(541, 1371.5, 270, 135));
    EXPECT_EQ(http.sentTo(kFile).size(), 1U);

    http.sent.clear();
    // Nothing waits between opening and the check, so the ornament has to stand at once from the
    // files on disk. The second that follows would reveal a late request.
    open();
    EXPECT_THAT(standing(), ElementsAre("置物_1 b.jpg"));
    wait(1s);
    for (const char* path : {kFile, "a.png", "b.jpg"})
        EXPECT_THAT(http.sentTo(path), IsEmpty());
}

TEST_F(Ornaments, TheApologyGiftIsGrantedOnlyWhileItIsOwed) {
    // A wabi of 0 means that the gift is still owed. Just the first entry changes, and gaps and a
    // trailing comma stay: "0,,1," becomes "1,,1,".
    for (const auto& [owed, before, after] : {std::tuple{true, "0,1,0", "1,1,0"},
                                              {true, "0,,1,", "1,,1,"},
                                              {true, "", "1,0"},
                                              {false, "0,1", "0,1"}}) {
        start(owning(before).with(key::wabi, owed ? 0 : 1));
        EXPECT_EQ(saved(key::availableOkimonoList), after);
    }
}

TEST_F(Ornaments, AnUnusableFileIsNotKeptAndGivesTheFallbackRecord) {
    http.answer("/img/wabi.png", picture(8));
    std::string notANumber = fileOf({"a.png"});
    // The quotes around 0.75 stay, so MaxX becomes the text "nan", which some number parsers
    // accept.
    notANumber.replace(notANumber.find("0.75"), 4, "nan");
    for (const std::string& body :
         {fileOf({"a.png"}).substr(0, 50), notANumber,
          std::string(R"({"OkimonoDataRecord":[{"URI":"a.png"}]})"), std::string("null")}) {
        SCOPED_TRACE(body);
        http.answer(kFile, body);
        start(owning("1,1"));
        // The fallback has to appear between 9 and 12 seconds after the start, and as a single
        // ornament although the save owns two.
        wait(9s);
        EXPECT_THAT(standing(), IsEmpty());
        wait(3s);
        EXPECT_THAT(standing(), ElementsAre("置物_0 wabi.png"));
        EXPECT_FALSE(files.exists(kCachedFile));
    }
    // The fallback takes the first ornament's corner, a fifth of the tank wide.
    EXPECT_NEAR(object("置物_0").item().x(), 1, 0.01);
    EXPECT_NEAR(object("置物_0").height(), 216, 0.1);
}

TEST_F(Ornaments, ABadPictureOrNameNeverEntersTheCache) {
    const std::string png = picture(300);
    const std::string jpeg = picture(300, "jpeg");
    http.answer("/cut.png", png.substr(0, png.size() / 2));
    // The subtraction is unsigned: a JPEG shorter than 200 bytes would wrap around and be served
    // whole.
    http.answer("/cut.jpg", jpeg.substr(0, jpeg.size() - 200));
    http.answer("/vast.png", picture(Bitmap::kLongestSide + 1), 5s);
    http.answer("/other.png", picture(8, "bmp"));
    // The picture itself is good and would be answered, so it is the "../" in the record's name
    // that has to stop the request.
    http.answer("/save.db", picture(8));
    http.answer(kFile, fileOf({"cut.png", "cut.jpg", "vast.png", "other.png", "../save.db"}));
    start(owning("1,1,1,1,1"));
    wait(55s);
    EXPECT_THAT(standing(),
                testing::AllOf(testing::SizeIs(5), testing::Each(testing::EndsWith(" fallback"))));
    EXPECT_FALSE(files.exists("Image"));
    EXPECT_THAT(http.sentTo("save.db"), IsEmpty());
}

TEST_F(Ornaments, DamagedCacheFilesAreDownloadedAgain) {
    prepare(owning("1"));
    // The files are swapped before the game opens, so it meets them on its first start.
    files.replace(kCachedFile, "{");
    files.replace("Image/a.png", "");
    open();
    wait(3s);
    EXPECT_THAT(standing(), ElementsAre("置物_0 a.png"));
}

TEST_F(Ornaments, ARefreshUsesTheNewFileAndReplacesOneThatIsRunning) {
    start(owning("1,1"));
    wait(3s);
    http.sent.clear();
    http.answer(kFile, fileOf({"b.jpg", "a.png"}), 3s);
    refresh();
    wait(1s);
    // The second refresh comes while the first still waits for its three-second answer. At two
    // seconds the old ornaments must still stand, at five the new ones, with one request counted
    // for both.
    refresh();
    wait(1s);
    EXPECT_THAT(standing(), ElementsAre("置物_0 a.png", "置物_1 b.jpg"));
    wait(3s);
    EXPECT_THAT(standing(), ElementsAre("置物_0 b.jpg", "置物_1 a.png"));
    EXPECT_EQ(http.sentTo(kFile).size(), 1U);

    http.answerWithStatus(kFile, 503);
    refresh();
    wait(22s);
    EXPECT_THAT(standing(), ElementsAre("置物_0 fallback"));
    restart();
    EXPECT_THAT(standing(), ElementsAre("置物_0 b.jpg", "置物_1 a.png")) << "the cache outlives a failure";
}

TEST_F(Ornaments, ANewerVersionInTheNoticeFileRefreshesThemAlone) {
    start(owning("1"));
    wait(3s);
    http.answer(kFile, fileOf({"b.jpg"}));
    // The notice file raises okimono_ver but leaves ver at 0, so the ornaments are fetched again
    // and no news page opens.
    http.answer(kNoticeFile, R"({"ver":0,"okimono_ver":1})");
    restart();
    wait(2s);
    EXPECT_THAT(standing(), ElementsAre("置物_0 b.jpg"));
    EXPECT_EQ(saved(key::OkimonoVersion), 1);
    EXPECT_FALSE(shown("NewsPanel"));
}

} // namespace
} // namespace morqi
