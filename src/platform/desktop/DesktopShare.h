#pragma once
// Shares through the desktop's clipboard and its pictures folder.

#include "platform/Files.h"
#include "platform/Share.h"

namespace morqi {

class DesktopShare final : public Share {
public:
    /// The folder "MorQi" among the player's pictures.
    static std::filesystem::path usualAlbum();

    explicit DesktopShare(std::filesystem::path albumFolder = usualAlbum()) : album(std::move(albumFolder)) {}

    bool copyPicture(const Shared& shared) override;
    /// Writes MorQi-1.jpg and MorQi-1.txt, then MorQi-2 and so on.
    std::optional<std::filesystem::path> save(const Shared& shared) override;

private:
    Files album;
};

} // namespace morqi
