#pragma once
// The cache of downloaded pictures. One that is there is never downloaded again.

#include "game/online/DownloadCache.h"

namespace morqi {

class LoadAndSaveTexture final : public DownloadCache {
public:
    LoadAndSaveTexture(Scene& scene, const Services& services);

    /// The picture's sprite, or nothing while it is not in the cache.
    std::optional<std::string> GetUriImage(const std::string& uri);

private:
    Routine keep(std::string uri, std::string body) override;
};

} // namespace morqi
