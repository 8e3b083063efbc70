/*
 * Reads and replaces whole files below one root folder, and reports file system failures through
 * return values. New content goes to a draft beside the target, is synced, and is then renamed
 * over it, so the target's name leads to either the old content or the new.
 */
#include "platform/Files.h"

#include "platform/FileDescriptor.h"
#include "platform/Log.h"

#include <array>

namespace morqi {
namespace {

namespace fs = std::filesystem;

void writeAndSync(const fs::path& path, std::string_view text) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    // A write may take fewer bytes than it was given, so the loop drops what was taken and goes on
    // with the rest.
    while (!text.empty())
        text.remove_prefix(static_cast<std::size_t>(checked(::write(file.get(), text.data(), text.size()))));
    // Must come before the caller's rename, or a power cut could leave the new name on content
    // that never reached the disk.
    checked(::fsync(file.get()));
}

} // namespace

Files::Files(fs::path folder) : root(std::move(folder)) {}

bool Files::exists(std::string_view name) const {
    std::error_code unreachable;
    return fs::exists(root / name, unreachable);
}

std::optional<std::string> Files::read(std::string_view name) const {
    try {
        const FileDescriptor file(root / name, O_RDONLY);
        std::string text;
        std::array<char, 16384> chunk;
        // A size of 0 is the end of the file. An empty file therefore gives an empty text, not
        // nothing.
        while (const auto size = checked(::read(file.get(), chunk.data(), chunk.size())))
            text.append(chunk.data(), static_cast<std::size_t>(size));
        return text;
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

bool Files::replace(std::string_view name, std::string_view text) {
    const fs::path target = root / name;
    const fs::path draft = target.string() + ".new";
    try {
        fs::create_directories(target.parent_path());
        const FileDescriptor parent(target.parent_path(), O_RDONLY | O_DIRECTORY);
        writeAndSync(draft, text);
        fs::rename(draft, target);
        // Makes the rename outlast a power cut. Not every file system can, and the file is in place anyway.
        ::fsync(parent.get());
        return true;
    } catch (const std::system_error& error) {
        ::unlink(draft.c_str());
        console::error("cannot write " + target.string() + ": " + error.code().message());
        return false;
    }
}

std::optional<fs::path> Files::moveAside(std::string_view name) {
    const std::string stem = std::string(name) + ".damaged";
    std::string fresh = stem;
    // A second damaged badges.json becomes badges.json.damaged-2, the next one
    // badges.json.damaged-3.
    for (int number = 2; exists(fresh); ++number)
        fresh = stem + '-' + std::to_string(number);

    std::error_code failure;
    fs::rename(root / name, root / fresh, failure);
    if (failure)
        return std::nullopt;
    return root / fresh;
}

} // namespace morqi
