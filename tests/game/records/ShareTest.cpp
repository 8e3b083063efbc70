/*
 * Checks that a life can be turned into a picture and shared, copied or saved. Each test begins on
 * the records page with two lives, opens one and taps its share button, which writes a JPEG to a
 * temporary file and shows it on a sheet. The tests read that file back and compare it with the
 * sheet, the clipboard, the fake share target and the log. Both lives use the same file name, so
 * much of the checking is that an earlier picture is not mistaken for the current one.
 */
#include "game/records/TwitterShare.h"
#include "harness/GameTest.h"
#include "harness/PastLives.h"

#include <QImage>

namespace morqi {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Sharing : public GameTest {
protected:
    // Debugging is allowed before the game starts, as two tests below press debug buttons.
    void SetUp() override {
        allowDebugging();
        startWithLives(*this, pastLives(2));
        tap("recordsButton");
    }
    void shareLife(int record) {
        tap("geneRButton" + std::to_string(record));
        tap("shareButton");
    }
    // A missing file becomes empty data and so a null image, which makes the size or colour check
    // fail instead of throwing here.
    QImage picture(std::string_view file, const char* format) const {
        return QImage::fromData(QByteArray::fromStdString(files.read(file).value_or("")), format);
    }

    static constexpr const char* kFile = "temporary/GeneImage.jpg";
};

TEST_F(Sharing, WritesTheWholePictureAndOffersItWithTheHashtags) {
    shareLife(0);
    const QImage birthday = picture(kFile, "JPEG");
    ASSERT_EQ(birthday.size(), QSize(1520, 1120));
    EXPECT_EQ(text("shareText"), "#霧淵魚モルキ\n#モルキの思ひ出");

    tap("shareCopyPictureButton");
    tap("shareCopyTextButton");
    tap("shareSaveButton");
    ASSERT_EQ(share.copied.size(), 1);
    EXPECT_EQ(share.copied[0].file, folder.path() / kFile);
    EXPECT_EQ(share.copied[0].type, "image/jpeg");
    EXPECT_EQ(device.clipboard, text("shareText"));
    EXPECT_THAT(text("shareStatus"), HasSubstr("MorQi-1.jpg"));

    // The next picture, a night sky, takes its place in the file and on the sheet.
    const auto cornerOnTheSheet = [&] { return screenshot().pixelColor(120, 240).lightness(); };
    EXPECT_GT(cornerOnTheSheet(), 130);
    tap("sharePanelBack");
    tap("geneDetailObjectBack");
    shareLife(1);
    // Gives the second picture time to replace the first in the shared file before it is read.
    wait(1s);
    const QImage night = picture(kFile, "JPEG");
    EXPECT_GT(birthday.pixelColor(20, 300).lightness(), 150);
    EXPECT_LT(night.pixelColor(20, 300).lightness(), 110);
    EXPECT_LT(night.pixelColor(1500, 300).lightness(), 110);
    EXPECT_LT(cornerOnTheSheet(), 110);
}

// Both lives use portrait 9, so the pixel on the creature differs by its colouring. Life 2 is the
// melanin one and must be darker by more than 30, a margin that outweighs JPEG noise.
TEST_F(Sharing, TheCreatureIsSharedInItsOwnColour) {
    auto lives = pastLives(2);
    // This portrait is of a rig, which takes its colouring from its pose.
    lives[0].PictureID = lives[1].PictureID = 9;
    lives[1].Albino = 2;
    std::vector<int> lightness;
    // Starts again with the altered lives, in place of those from SetUp.
    startWithLives(*this, lives);
    tap("recordsButton");
    for (const int record : {0, 1}) {
        shareLife(record);
        lightness.push_back(picture(kFile, "JPEG").pixelColor(700, 600).lightness());
        tap("sharePanelBack");
        tap("geneDetailObjectBack");
    }
    EXPECT_GT(lightness[0], lightness[1] + 30);
}

TEST_F(Sharing, EveryKindOfPortraitCanBePhotographed) {
    const GenePanelData pictures = Tables::load().genePanel;
    for (const SpriteList& sprites : {pictures.GenerationList, pictures.GrowthList, {"old/15"}})
        for (const Sprite& sprite : sprites)
            EXPECT_NO_THROW(component<TwitterShare>().TextureFromSprite(sprite)) << sprite;
}

TEST_F(Sharing, AFailureIsToldAndNeverSendsTheLastPictureInstead) {
    shareLife(0);
    share.albumIsFull = true;
    tap("shareSaveButton");
    EXPECT_EQ(text("shareStatus"), "The picture could not be saved.");
    tap("sharePanelBack");
    tap("geneDetailObjectBack");

    // A directory that takes the ".new" name makes the second write fail while the first life's
    // picture is still on disk. The empty copy list then proves that the old one was not sent.
    std::filesystem::create_directory(folder.path() / (std::string(kFile) + ".new"));
    shareLife(1);
    tap("shareCopyPictureButton");
    EXPECT_THAT(text("shareStatus"), HasSubstr("could not be made"));
    EXPECT_TRUE(share.copied.empty());
}

// Closing the sheet untouched logs NotShared. Copying the text first logs Shared, with the
// clipboard as its target.
TEST_F(Sharing, TheDevelopersSharesLogWhatThePlayerDid) {
    tapDebug("Records", "Share at once");
    EXPECT_EQ(text("shareText"), "共有する画像\nInstagramに共有するテキスト");
    tap("sharePanelBack");
    EXPECT_THAT(log, Contains("Share Result: NotShared, Share Target: "));

    tapDebug("Records", "Share next frame");
    // This share opens a frame after the tap, so its sheet cannot be used sooner.
    frames(1);
    tap("shareCopyTextButton");
    tap("sharePanelBack");
    EXPECT_EQ(device.clipboard, "Check this out!\nLook at this image I created!");
    EXPECT_THAT(log, Contains("Share result: Shared, target app: clipboard"));
}

// The written image is compared at one point with a screenshot taken afterwards, when the debug
// panel must be gone from both.
TEST_F(Sharing, AScreenshotShowsTheGameWithoutTheDebugPanel) {
    tapDebug("Records", "Screenshot");
    const QImage written = picture("screenshot.png", "PNG");
    const QImage screen = screenshot();
    ASSERT_EQ(written.size(), screen.size());
    EXPECT_EQ(written.pixel(270, 600), screen.pixel(270, 600));
    EXPECT_THAT(log, Contains(HasSubstr("スクショ保存 ファイル名：" + folder.path().string())));
}

} // namespace
} // namespace morqi
