#pragma once
// A caller that writes raw bytes to the server from an address of its choice in 127.0.0.0/8, as no client
// library would, and reads the replies as they come.

#include "harness/TestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

namespace morqi {

class Wire {
public:
    using Milliseconds = std::chrono::milliseconds;

    explicit Wire(int port, const std::string& from = "127.0.0.1") {
        sockaddr_in local{.sin_family = AF_INET}, remote{.sin_family = AF_INET, .sin_port = htons(port)};
        ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        if (::bind(socket, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0 ||
            ::connect(socket, reinterpret_cast<sockaddr*>(&remote), sizeof remote) != 0)
            throw std::runtime_error("cannot connect from " + from);
    }
    ~Wire() { ::close(socket); }
    Wire(const Wire&) = delete;
    Wire& operator=(const Wire&) = delete;

    /// False when the server has hung up.
    bool send(std::string_view bytes) {
        while (!bytes.empty()) {
            const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            bytes.remove_prefix(sent);
        }
        return true;
    }

    /// The next whole reply, or none when the server hangs up or is silent for `patience`. The reply to a
    /// HEAD announces a body that does not come.
    std::optional<TestServer::Answer> receive(Milliseconds patience = std::chrono::seconds(10),
                                              bool toHead = false) {
        std::size_t end;
        while ((end = unread.find("\r\n\r\n")) == unread.npos)
            if (!fill(patience))
                return std::nullopt;
        const std::string head = unread.substr(0, end);
        std::size_t length = 0;
        if (const auto at = lowered(head).find("\r\ncontent-length:"); at != head.npos && !toHead)
            length = std::stoul(head.substr(at + 17));
        while (unread.size() < end + 4 + length)
            if (!fill(patience))
                return std::nullopt;
        TestServer::Answer answer{std::stoi(head.substr(head.find(' ') + 1)), unread.substr(end + 4, length)};
        unread.erase(0, end + 4 + length);
        return answer;
    }

    /// Whether the server hangs up within `patience`, whatever it sends before that.
    bool closesWithin(Milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (fill(std::chrono::duration_cast<Milliseconds>(deadline - std::chrono::steady_clock::now()))) {
        }
        return hungUp;
    }

    /// Writes a byte at a time until the server hangs up, and says after how long.
    Milliseconds trickle(std::string_view bytes, Milliseconds pause, Milliseconds patience) {
        const auto start = std::chrono::steady_clock::now();
        const auto elapsed = [&] {
            return std::chrono::duration_cast<Milliseconds>(std::chrono::steady_clock::now() - start);
        };
        for (std::size_t at = 0; elapsed() < patience; ++at) {
            if (!send(bytes.substr(at % bytes.size(), 1)) || (!fill(pause) && hungUp))
                return elapsed();
        }
        return elapsed();
    }

    bool hungUp = false;

private:
    static std::string lowered(std::string text) {
        for (char& character : text)
            character = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        return text;
    }

    /// Reads what has come within `patience`. False when nothing did.
    bool fill(Milliseconds patience) {
        pollfd ready{.fd = socket, .events = POLLIN};
        if (hungUp || ::poll(&ready, 1, static_cast<int>(std::max<long>(patience.count(), 0))) != 1)
            return false;
        char bytes[65536];
        const ssize_t got = ::recv(socket, bytes, sizeof bytes, 0);
        if (got <= 0) {
            hungUp = true;
            return false;
        }
        unread.append(bytes, got);
        return true;
    }

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    std::string unread;
};

} // namespace morqi
