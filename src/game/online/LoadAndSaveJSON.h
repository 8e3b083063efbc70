#pragma once
// The cache of downloaded JSON files.

#include "game/online/DownloadCache.h"

#include <map>

namespace morqi {

class LoadAndSaveJSON final : public DownloadCache {
public:
    /// A text that fails the test is neither kept nor handed out.
    using Test = bool (*)(const std::string& text);

    LoadAndSaveJSON(Scene& scene, const Services& services, Test isUsable);

    /// The file's text, or nothing while none has arrived. With `isUpdate` the cached file will not do.
    std::optional<std::string> GetUriJSON(const std::string& uri, bool isUpdate);
    /// From now on only a download that has yet to arrive counts as new.
    void forgetDownloads() { return_LookInsideJSON_WebRequest.clear(); }

private:
    Routine keep(std::string uri, std::string body) override;

    const Test isUsable;
    /// What has arrived, by address.
    std::map<std::string, std::string> return_LookInsideJSON_WebRequest;
};

} // namespace morqi
