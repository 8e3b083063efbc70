#pragma once
// The game's own copy of the service, for a player who has set no service host.

#include <sys/types.h>

#include <filesystem>

namespace morqi {

struct Settings;

class LocalService {
public:
    /// Starts `program` on a free loopback port, with its data in the subfolder "service", and points
    /// `settings` at it with a credential pair made for this run. Does not wait: a call that comes early
    /// queues at the socket. If the service cannot start, the game finds it down, like any other.
    ///
    /// The service ends with this object or with the thread that made it, however that ends.
    LocalService(const std::filesystem::path& program, const std::filesystem::path& dataFolder,
                 Settings& settings);
    ~LocalService();
    LocalService(const LocalService&) = delete;
    LocalService& operator=(const LocalService&) = delete;

    /// The morqi-server beside the running program.
    static std::filesystem::path installedProgram();

private:
    pid_t process = 0;
};

} // namespace morqi
