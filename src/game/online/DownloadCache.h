#pragma once
// Downloads that are kept in the data folder. Callers ask again and again until the file is there.

#include "game/core/GameComponent.h"

#include <set>

namespace morqi {

class DownloadCache : public GameComponent {
protected:
    DownloadCache(Scene& scene, const Services& services, std::string folder, std::size_t longestFile)
        : GameComponent(scene, services), folder(std::move(folder)), longestFile(longestFile) {}

    /// Named after the address's last segment. Nothing for a name that could leave the cache's folder.
    std::optional<std::string> cacheFile(const std::string& uri) const;
    /// Does nothing while that address is on its way already.
    void download(const std::string& uri);

private:
    /// Puts a successful download into the cache, if it is valid.
    virtual Routine keep(std::string uri, std::string body) = 0;
    Routine transfer(std::string uri);

    const std::string folder;
    const std::size_t longestFile;
    std::set<std::string> inFlight;
};

} // namespace morqi
