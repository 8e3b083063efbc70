/*
 * Looks a JSON text up in memory, then on disk, and otherwise starts a download and returns
 * nothing, so a caller asks again until the text has arrived.
 */
#include "game/online/LoadAndSaveJSON.h"

#include "platform/Files.h"

namespace morqi {
namespace {

constexpr std::size_t kLongestFile = 64 << 10;

} // namespace

LoadAndSaveJSON::LoadAndSaveJSON(Scene& scene, const Services& services, Test isUsable)
    : DownloadCache(scene, services, "Json", kLongestFile), isUsable(isUsable) {}

std::optional<std::string> LoadAndSaveJSON::GetUriJSON(const std::string& uri, bool isUpdate) {
    const auto file = cacheFile(uri);
    if (!file)
        return std::nullopt;
    // Comes before the `isUpdate` test, so that a caller who insists on a new file is given the
    // one just downloaded.
    if (return_LookInsideJSON_WebRequest.contains(uri))
        return return_LookInsideJSON_WebRequest.at(uri);
    if (!isUpdate)
        if (auto cached = services.files.read(*file); cached && isUsable(*cached))
            return cached;
    download(uri);
    return std::nullopt;
}

Routine LoadAndSaveJSON::keep(std::string uri, std::string body) {
    if (!isUsable(body))
        co_return;
    services.files.replace(cacheFile(uri).value(), body);
    // The body is moved from last, as the file is written from it first.
    return_LookInsideJSON_WebRequest[uri] = std::move(body);
}

} // namespace morqi
