#pragma once
// The game's own files, such as the record book and the badges.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morqi {

/// Names are paths within one folder, such as "badges.json" or "cache/moai.png".
class Files {
public:
    explicit Files(std::filesystem::path folder);

    const std::filesystem::path& folder() const { return root; }

    bool exists(std::string_view name) const;
    /// The whole file; nothing when it is absent or cannot be read.
    std::optional<std::string> read(std::string_view name) const;
    /// Creates or replaces the file, for its owner alone. After a failure or a kill the old content is
    /// still whole. A failure is logged and gives false.
    bool replace(std::string_view name, std::string_view text);
    /// Keeps a damaged file under a name that is not in use, and says where; nothing when it cannot be moved.
    std::optional<std::filesystem::path> moveAside(std::string_view name);

private:
    std::filesystem::path root;
};

} // namespace morqi
