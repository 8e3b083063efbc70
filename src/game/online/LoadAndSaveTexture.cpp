#include "game/online/LoadAndSaveTexture.h"

#include "engine/Bitmap.h"
#include "platform/Files.h"

#include <future>

namespace morqi {
namespace {

constexpr std::size_t kLongestFile = 4 << 20;
/// Ample for the largest picture, and over before the caller asks again.
constexpr Seconds kDecodingTime = 0.3s;

bool isPicture(const std::string& file) {
    return Bitmap::decode(file).has_value();
}

} // namespace

LoadAndSaveTexture::LoadAndSaveTexture(Scene& scene, const Services& services)
    : DownloadCache(scene, services, "Image", kLongestFile) {}

std::optional<std::string> LoadAndSaveTexture::GetUriImage(const std::string& uri) {
    const auto file = cacheFile(uri);
    if (!file)
        return std::nullopt;
    auto sprite = Texture2DExt::ToSprite(services.files.folder() / *file);
    if (!sprite)
        download(uri);
    return sprite;
}

Routine LoadAndSaveTexture::keep(std::string uri, std::string body) {
    // Only decoding all of a picture proves it whole, and that can take several frames.
    std::future<bool> isWhole = std::async(std::launch::async, isPicture, body);
    co_await scaledTime(kDecodingTime);
    if (isWhole.get())
        services.files.replace(cacheFile(uri).value(), body);
}

} // namespace morqi
