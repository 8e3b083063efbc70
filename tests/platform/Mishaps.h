#pragma once
// What can go wrong around the game, on demand, and what the game says about it.

#include "platform/Log.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace morqi {

/// While it lives no file of this process can be written beyond its first few bytes.
class FullDisk {
public:
    FullDisk() : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &original);
        const rlimit tiny{16, original.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, handler);
    }

private:
    void (*handler)(int);
    rlimit original{};
};

/// Another process, which is killed without warning when this object ends.
class Victim {
public:
    /// Returns once `life` has called the function that it is given.
    explicit Victim(const std::function<void(std::function<void()> ready)>& life) {
        int pipe[2];
        if (::pipe(pipe) != 0 || (process = ::fork()) < 0)
            throw std::runtime_error("cannot start a process");
        char byte = 0;
        if (process == 0) {
            try {
                life([&] { std::ignore = ::write(pipe[1], &byte, 1); });
            } catch (...) {
                // The parent learns of it from the closed pipe.
            }
            ::_exit(1);
        }
        ::close(pipe[1]);
        const bool ready = ::read(pipe[0], &byte, 1) == 1;
        ::close(pipe[0]);
        if (!ready)
            throw std::runtime_error("the other process ended before it was ready");
    }
    ~Victim() {
        ::kill(process, SIGKILL);
        ::waitpid(process, nullptr, 0);
    }

private:
    pid_t process = -1;
};

/// Collects the console's lines.
struct ConsoleLines {
    ConsoleLines() {
        console::redirect([this](console::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~ConsoleLines() { console::redirect({}); }

    std::vector<std::string> lines;
};

} // namespace morqi
