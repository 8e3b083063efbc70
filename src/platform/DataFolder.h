#pragma once
// The folder that holds everything the game keeps, claimed by one running game at a time.

#include <filesystem>
#include <memory>

namespace morqi {

class FileDescriptor;

class DataFolder {
public:
    /// Creates the folder if need be and locks it until this object or its process ends. Throws one line
    /// for the player when the folder cannot be written or another game has it.
    explicit DataFolder(const std::filesystem::path& path);
    ~DataFolder();

    /// Absolute.
    const std::filesystem::path& path() const { return location; }

    /// "morqi" in the user's data folder: $XDG_DATA_HOME, or else ~/.local/share.
    static std::filesystem::path defaultPath();

private:
    std::filesystem::path location;
    std::unique_ptr<FileDescriptor> lock;
};

} // namespace morqi
