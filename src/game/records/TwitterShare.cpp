/*
 * Turns a picture, by default the one on the record book's open page, into a JPEG and hands it to
 * the share sheet with a text. Each route goes through `parcel`, which writes the one file, and
 * ends in `ShareSheet::open`. The routes differ in quality, wording, logging and whether they
 * first wait for the end of a frame.
 */
#include "game/records/TwitterShare.h"

#include "game/core/Wording.h"
#include "game/records/generatinController.h"
#include "platform/Files.h"
#include "platform/Log.h"

namespace morqi {
namespace {

constexpr std::string_view kFileName = "temporary/GeneImage.jpg";
constexpr const char* kHashtags = "#霧淵魚モルキ\n#モルキの思ひ出";
constexpr int kBestQuality = 100;
constexpr int kGoodQuality = 90;

// The returned listener keeps a view of `pattern`, not a copy, so the text must outlive the
// sheet's use of it; string literals do.
ShareSheet::Listener logAs(std::string_view pattern) {
    return [pattern](std::string_view result, std::string_view target) {
        console::info(filled(pattern, {result, target}));
    };
}

} // namespace

void TwitterShare::ShareGeneImage() {
    SNSGeneShare(kHashtags, openPicture());
}

void TwitterShare::SNSGeneShare(std::string setText, Texture obj) {
    start(shareAfterThisFrame(std::move(setText), std::move(obj)));
}

// Both arguments are taken by value, since the routine still needs them after its caller has
// returned.
Routine TwitterShare::shareAfterThisFrame(std::string setText, Texture obj) {
    co_await endOfFrame();
    _ShareSheet->open(parcel(obj, kBestQuality, "", std::move(setText)));
}

void TwitterShare::ShareToInstagram() {
    _ShareSheet->open(parcel(openPicture(), kGoodQuality, "共有する画像", "Instagramに共有するテキスト"),
                      logAs("Share Result: {0}, Share Target: {1}"));
}

void TwitterShare::ShareToInstagram2() {
    start(shareAfterNextFrame());
}

Routine TwitterShare::shareAfterNextFrame() {
    co_await endOfFrame();
    // The picture is taken and written before the further waits, so turning the page meanwhile
    // does not change it.
    Shared shared = parcel(openPicture(), kBestQuality, "Check this out!", "Look at this image I created!");
    co_await nextFrame();
    co_await endOfFrame();
    _ShareSheet->open(std::move(shared), logAs("Share result: {0}, target app: {1}"));
}

Texture TwitterShare::openPicture() const {
    return TextureFromSprite(_generatinController->geneDetailImage.sprite());
}

Shared TwitterShare::parcel(const Texture& picture, int quality, std::string subject, std::string text) {
    Shared shared{.type = "image/jpeg", .subject = std::move(subject), .text = std::move(text)};
    // After a failure the file still holds the picture shared last time, which must not go out instead.
    if (services.files.replace(kFileName, picture.jpeg(quality)))
        shared.file = std::filesystem::absolute(services.files.folder() / kFileName);
    return shared;
}

} // namespace morqi
