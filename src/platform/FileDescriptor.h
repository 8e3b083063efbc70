#pragma once
// An open file of the operating system, closed with its owner.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace morqi {

/// Turns the -1 of a system call into an exception that carries the reason.
template <class Result>
Result checked(Result result) {
    if (result == -1)
        throw std::system_error(errno, std::generic_category());
    return result;
}

class FileDescriptor {
public:
    /// Takes the flags of open(2). A file that it creates is for its owner alone. Throws std::system_error.
    FileDescriptor(const std::filesystem::path& path, int flags)
        : number(checked(::open(path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR))) {}
    /// Takes over what a system call has just opened. Throws std::system_error if it failed.
    explicit FileDescriptor(int opened) : number(checked(opened)) {}
    ~FileDescriptor() { ::close(number); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return number; }

private:
    int number;
};

} // namespace morqi
