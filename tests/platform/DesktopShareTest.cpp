/*
 * Checks saving and copying a shared picture, with a small real JPEG written before each test.
 * Saved names carry a number, and a failure comes back as a false result rather than an exception.
 */
#include "platform/desktop/DesktopShare.h"

#include "harness/Playthrough.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace morqi {
namespace {

class DesktopSharing : public testing::Test {
protected:
    void SetUp() override {
        ensureApplication();
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(QString::fromStdString(shared.file.string())));
    }

    // Declared first, since the members below build their paths from it.
    TempFolder folder;
    Files files{folder.path()};
    DesktopShare share{folder.path() / "album"};
    Shared shared{.file = folder.path() / "picture.jpg", .type = "image/jpeg", .text = "#tag"};
};

TEST_F(DesktopSharing, SavesPictureAndWordsWithoutReplacingAnything) {
    // Number 1 is taken by a picture and 2 by a text, so 3 is the first that is free for both
    // files of the pair.
    files.replace("album/MorQi-1.jpg", "an earlier picture");
    files.replace("album/MorQi-2.txt", "the player's own note");
    EXPECT_EQ(share.save(shared), folder.path() / "album/MorQi-3.jpg");
    EXPECT_EQ(files.read("album/MorQi-3.jpg"), files.read("picture.jpg"));
    EXPECT_EQ(files.read("album/MorQi-3.txt"), "#tag\n");
}

TEST_F(DesktopSharing, CopiesThePicture) {
    EXPECT_TRUE(share.copyPicture(shared));
    EXPECT_EQ(QGuiApplication::clipboard()->image().size(), QSize(40, 30));
}

TEST_F(DesktopSharing, ReportsFailure) {
    EXPECT_FALSE(share.copyPicture({}));
    EXPECT_FALSE(share.save({}));
    // A plain file in the album's place keeps the folder from being created.
    files.replace("album", "a file where the folder should be");
    EXPECT_FALSE(share.save(shared));
}

} // namespace
} // namespace morqi
