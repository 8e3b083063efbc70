// The server, from the socket to the database. Each text is all that one caller sends.

#include "Target.h"
#include "server/Service.h"
#include "server/Site.h"
#include "server/WebServer.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>

namespace morqi {

const decltype(server::kBuiltInSite) server::kBuiltInSite{{"/index.html", "<p>Hello"}, {"/a/b.json", "{}"}};

namespace {

using namespace server;

/// Stands for the key of a real locker, which no fuzzer would guess.
constexpr std::string_view kKeyMark = "KEY!-KEY!-KEY!-KEY!";

/// A real server on a local socket, which leaves no ports waiting as TCP would.
class Headquarters {
public:
    Headquarters() {
        lockers.addCode("GIFT", {Prize::Kind::Gift, 5});
        lockers.addCode("TICKETS", {Prize::Kind::Tickets, 3});
        // An address of no length lets the system choose one.
        require(::bind(listener, asAddress(), sizeof address.sun_family) == 0 && ::listen(listener, 1) == 0 &&
                    ::getsockname(listener, asAddress(), &addressSize) == 0,
                "the server listens");
        running = std::jthread([this] { web.run(); });
    }
    ~Headquarters() { web.stop(); }

    std::string exchange(std::string request) {
        // A new service has forgotten the wrong guesses, which would soon have every call refused.
        service.emplace(lockers, credentials);
        if (const auto mark = request.find(kKeyMark); mark != std::string::npos)
            request.replace(mark, kKeyMark.size(), key);

        const int caller = ::socket(AF_UNIX, SOCK_STREAM, 0);
        require(::connect(caller, asAddress(), addressSize) == 0, "the server is still there");
        ::send(caller, request.data(), request.size(), MSG_NOSIGNAL);
        ::shutdown(caller, SHUT_WR);
        std::string reply;
        std::array<char, 4096> chunk;
        for (ssize_t got;
             (got = ::read(caller, chunk.data(), chunk.size())) > 0 || (got < 0 && errno == EINTR);)
            reply.append(chunk.data(), std::max<ssize_t>(got, 0));
        ::close(caller);
        return reply;
    }

    Lockers lockers{std::filesystem::temp_directory_path() / ("morqi-fuzz-" + std::to_string(::getpid()))};
    const std::string key = lockers.create("Ada", 0);
    const std::string strangersKey = lockers.create("Stranger", 0);

private:
    sockaddr* asAddress() { return reinterpret_cast<sockaddr*>(&address); }

    const Credentials credentials{"t", "s"};
    std::optional<Service> service{std::in_place, lockers, credentials};
    const Site site{""};
    sockaddr_un address{.sun_family = AF_UNIX};
    socklen_t addressSize = sizeof address;
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    WebServer web{listener, {}, *service, site};
    std::jthread running;
};

} // namespace

void tryInput(const std::string& text) {
    static Headquarters headquarters;
    const std::string reply = headquarters.exchange(text);
    require(reply.empty() || reply.starts_with("HTTP/1.1 "), "the answer is HTTP");
    require(!reply.starts_with("HTTP/1.1 5"), "no request makes the server fail");

    const auto strangers = headquarters.lockers.look(headquarters.strangersKey, Lockers::Record::Included);
    require(strangers && strangers->name == "Stranger" && strangers->record.empty(),
            "a locker stays shut without its key");
}

} // namespace morqi
