#include "platform/desktop/LocalService.h"

#include "platform/FileDescriptor.h"
#include "platform/Log.h"
#include "platform/Settings.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

#include <array>
#include <csignal>
#include <vector>

namespace morqi {
namespace {

namespace fs = std::filesystem;

std::string newCredential() {
    constexpr int kLength = 40;
    std::array<quint32, 8> bits;
    QRandomGenerator::system()->generate(bits.begin(), bits.end());
    const QByteArray bytes(reinterpret_cast<const char*>(bits.data()), sizeof bits);
    return bytes.toBase64(QByteArray::Base64UrlEncoding).left(kLength).toStdString();
}

/// Returns the port that the system chose.
int listenOnLoopback(const FileDescriptor& socket) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    checked(::bind(socket.get(), reinterpret_cast<sockaddr*>(&address), size));
    checked(::listen(socket.get(), SOMAXCONN));
    checked(::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &size));
    return ntohs(address.sin_port);
}

std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

/// Runs a command with `input` as its standard input and nothing on its standard output. Our other files,
/// the data folder's lock among them, close as it starts.
pid_t startChild(std::vector<std::string> command, std::vector<std::string> environment,
                 const FileDescriptor& input) {
    const auto arguments = nullTerminated(command);
    const auto variables = nullTerminated(environment);
    const FileDescriptor nowhere("/dev/null", O_WRONLY);
    const pid_t parent = ::getpid();
    const pid_t child = checked(::fork());
    if (child != 0)
        return child;

    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const bool parentLives = ::getppid() == parent;
    if (parentLives && ::dup2(input.get(), STDIN_FILENO) != -1 && ::dup2(nowhere.get(), STDOUT_FILENO) != -1)
        ::execve(arguments[0], arguments.data(), variables.data());
    ::_exit(EXIT_FAILURE);
}

} // namespace

LocalService::LocalService(const fs::path& program, const fs::path& dataFolder, Settings& settings) {
    try {
        checked(::access(program.c_str(), X_OK));
        const FileDescriptor socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
        settings.serviceHost = "http://127.0.0.1:" + std::to_string(listenOnLoopback(socket));
        settings.token = newCredential();
        settings.secretKey = newCredential();
        // Any user can read a command line, but only we can read the environment.
        process =
            startChild({program, "serve", "--data-dir", dataFolder / "service", "--listen", "-"},
                       {"MORQI_TOKEN=" + settings.token, "MORQI_SECRET_KEY=" + settings.secretKey}, socket);
    } catch (const std::system_error& error) {
        console::error("cannot start " + program.string() + ": " + error.code().message());
    }
}

LocalService::~LocalService() {
    if (process == 0)
        return;
    // All that it has answered is on the disk, so quitting need not wait for its idle connections.
    ::kill(process, SIGKILL);
    ::waitpid(process, nullptr, 0);
}

fs::path LocalService::installedProgram() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).replace_filename("morqi-server");
}

} // namespace morqi
