/*
 * Opens the developer scenes from the debug panel and checks the pictures they make or load, and
 * that leaving one removes it.
 */
#include "game/online/DeveloperScenes.h"
#include "harness/GameTest.h"

namespace morqi {
namespace {

using DeveloperScenes = GameTest;

TEST_F(DeveloperScenes, FilmingBlendsTheFramesIntoTheDaysFileAndShowsIt) {
    using Pixel = Bitmap::Pixel;
    // Alpha 51 of 255 is a weight of 0.2: red 200 * 0.8 = 160, blue 250 * 0.2 = 50. The result
    // keeps the first pixel's alpha. In the next case the second pixel's red of 10 does not come
    // through, though its green and blue do.
    EXPECT_EQ(TextureBlendTest::blend({200, 100, 0, 255}, {0, 100, 250, 51}), (Pixel{160, 100, 50, 255}));
    EXPECT_EQ(TextureBlendTest::blend({200, 0, 0, 0}, {10, 20, 30, 255}), (Pixel{0, 20, 30, 0}));

    // The file name below takes its date from this clock.
    clock.set("2026-07-04T12:00:00+09:00");
    allowDebugging();
    start(adult());
    EXPECT_ANY_THROW(object("developerScene"));
    tapDebug("Scenes", "Texture blend");
    tap("FilmingMorukisu");
    EXPECT_TRUE(shown("SSObj"));
    wait(700ms);
    EXPECT_FALSE(shown("SSObj"));
    EXPECT_TRUE(shown("AlbumImage"));
    const auto written = Bitmap::decode(files.read("blendCapture_20260704.png").value());
    EXPECT_EQ(art("AlbumImage"), Texture2DExt::ToSprite(written.value()));

    tap("FilmingMorukisu");
    // Leaves while the filming is still under way; what remains of it must not touch the closed
    // scene.
    tap("developerSceneBack");
    wait(1s);
    EXPECT_ANY_THROW(object("developerScene"));
}

TEST_F(DeveloperScenes, APictureIsShownOnceThereIsOne) {
    allowDebugging();
    start(adult());
    // Opens the bench anew for each call and leaves it again, so nothing loaded earlier can be
    // shown.
    const auto shownBy = [this](const char* bench) {
        tapDebug("Scenes", bench);
        frames(3);
        const std::string sprite = art("_image");
        tap("developerSceneBack");
        frames(2);
        return sprite;
    };
    EXPECT_EQ(shownBy("Download"), "");
    EXPECT_EQ(shownBy("Local file"), "");

    const Bitmap picture = Bitmap::ofDrawing("icons/star", 16, 16);
    http.answer("/lighthouse.png", picture.png());
    files.replace("DDataPath/test.png", picture.png());
    EXPECT_EQ(shownBy("Download"), Texture2DExt::ToSprite(picture));
    EXPECT_THAT(shownBy("Local file"), testing::EndsWith("/DDataPath/test.png"));
}

} // namespace
} // namespace morqi
