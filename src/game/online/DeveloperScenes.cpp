/*
 * Builds a page on demand, runs the routine of the derived class on it and takes the page down
 * when its back button is tapped. One page stacks frames onto a portrait, where each composite is
 * the base of the next and is also written to a file. The other two show a single picture, one
 * fetched from the service host and one read from the data folder.
 */
#include "game/online/DeveloperScenes.h"

#include "game/core/AudioManager.h"
#include "game/online/Fetch.h"
#include "platform/Files.h"
#include "platform/Settings.h"

#include <algorithm>
#include <cmath>

namespace morqi {
namespace {

// The composite is made at the size of the album's picture.
constexpr int kAlbumWidth = 160;
constexpr int kAlbumHeight = 164;
constexpr auto blendTexture = "portrait/adult-reef";
constexpr std::array blendTextureList{"ornaments/amphora",    "ui/glory",
                                      "ornaments/castle",     "ui/photo-corners",
                                      "ornaments/lighthouse", "ui/vignette"};

constexpr auto kDownloadedPicture = "/morqi_app/gift/img/lighthouse.png";
constexpr auto kLocalPicture = "DDataPath/test.png";

} // namespace

void DeveloperScene::open() {
    if (page)
        return;
    const SceneObject holder(scene, name);
    page = holder.instantiate(holder);
    Button(page.child("developerSceneBack")).onTap([this] {
        // The order matters: the page's routines are stopped first, so that none goes on using a
        // page about to be destroyed, and `close` starts afterwards, or it would be stopped with
        // them.
        stopAllRoutines();
        start(close());
    });
    start(begin());
}

Routine DeveloperScene::close() {
    page.hide();
    // The button that was tapped is still at work.
    co_await nextFrame();
    page.destroy();
}

// `co_return` is what makes this a coroutine, since it has nothing to wait for.
Routine TextureBlendTest::begin() {
    Button(page.child("FilmingMorukisu")).onTap([this] { FilmingMorukisu(); });
    co_return;
}

Routine TextureBlendTest::Filming() {
    const SceneObject SSObj = page.child("SSObj");
    SSObj.show();
    // The vignette goes on first. The loop then lays entries 1 to 3 (glory, castle, photo corners)
    // over the result, one per frame, so the order of the list decides what lies on top.
    GetSynthesisTexture2D(Bitmap::ofDrawing(blendTexture, kAlbumWidth, kAlbumHeight), blendTextureList[5]);
    for (int frame = 1; frame <= 3; ++frame) {
        co_await nextFrame();
        GetSynthesisTexture2D(returnValue1, blendTextureList.at(frame));
    }
    co_await scaledTime(0.3s);
    _audioManager->playSE(Effect::Camera);
    co_await scaledTime(0.2s);
    Image(page.child("AlbumImage")).setSprite(Texture2DExt::ToSprite(returnValue1));
    page.child("AlbumImagePanel").show();
    SSObj.hide();
}

Bitmap::Pixel TextureBlendTest::blend(Bitmap::Pixel base, Bitmap::Pixel frame) {
    constexpr double kFull = 255;
    const auto mix = [&](int below, int above) {
        // The frame weighs its own alpha and the base what is left of its alpha. With 200 at alpha
        // 51 over 100 at alpha 255: (200 * 51 + 100 * 204) / 255 = 120. Where the frame's alpha
        // exceeds the base's, the second weight is negative, and the clamp keeps the result within
        // a byte. The base's alpha is kept.
        const double colour = (above * frame.alpha + below * (base.alpha - frame.alpha)) / kFull;
        return static_cast<std::uint8_t>(std::lround(std::clamp(colour, 0.0, kFull)));
    };
    return {mix(base.red, frame.red), mix(base.green, frame.green), mix(base.blue, frame.blue), base.alpha};
}

void TextureBlendTest::GetSynthesisTexture2D(Bitmap base, std::string_view frame) {
    // The frame is drawn at the base's size so that the two pixel lists pair up one to one.
    const Bitmap above = Bitmap::ofDrawing(frame, base.width, base.height);
    std::ranges::transform(base.pixels, above.pixels, base.pixels.begin(), blend);
    returnValue1 = std::move(base);

    std::string date = now().text();
    // Only the day is left, without hyphens, so all composites of one day share a file name. The
    // text must contain a 'T', as resizing to `npos` throws.
    date.resize(date.find('T'));
    std::erase(date, '-');
    services.files.replace("blendCapture_" + date + ".png", returnValue1.png());
}

Routine ImageTest::begin() {
    const HttpRequest request{.url = services.settings.serviceHost + kDownloadedPicture};
    HttpReply reply;
    co_await fetch(services.http, request, reply);
    // Only a body that decodes reaches the image; otherwise the page stays as it was.
    if (const auto picture = Bitmap::decode(reply.body))
        Image(page.child("_image")).setSprite(Texture2DExt::ToSprite(*picture));
}

Routine SaveFile_Local::begin() {
    co_await nextFrame();
    const auto sprite = Texture2DExt::ToSprite(services.files.folder() / kLocalPicture);
    Image(page.child("_image")).setSprite(sprite.value_or(""));
}

} // namespace morqi
