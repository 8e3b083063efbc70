#include "platform/DataFolder.h"

#include "platform/FileDescriptor.h"

#include <QStandardPaths>

#include <sys/file.h>

#include <stdexcept>

namespace morqi {
namespace {

namespace fs = std::filesystem;

/// Permissions do not tell the whole story (a read-only disk, the superuser), so this really tries.
void proveWritable(const fs::path& folder) {
    const fs::path trial = folder / ".writable";
    const FileDescriptor file(trial, O_WRONLY | O_CREAT);
    fs::remove(trial);
}

} // namespace

DataFolder::DataFolder(const fs::path& path) {
    try {
        location = fs::absolute(path);
        if (fs::create_directories(location))
            fs::permissions(location, fs::perms::owner_all);
        // The lock is on the folder itself, so no lock file is left to go stale after a kill.
        lock = std::make_unique<FileDescriptor>(location, O_RDONLY | O_DIRECTORY);
        checked(::flock(lock->get(), LOCK_EX | LOCK_NB));
        proveWritable(location);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::operation_would_block)
            throw std::runtime_error("another game is already running on the data folder " + path.string());
        throw std::runtime_error("cannot write to the data folder " + path.string() + ": " +
                                 error.code().message());
    }
}

DataFolder::~DataFolder() = default;

fs::path DataFolder::defaultPath() {
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return fs::path(userData.toStdString()) / "morqi";
}

} // namespace morqi
