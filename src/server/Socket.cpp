/*
 * Opens the listening socket and reports where it ended up. listenOn() splits and resolves the
 * text, then binds the first address found. addressOf() asks the system for the result, since port
 * 0 becomes a real port only on binding.
 */
#include "server/Socket.h"

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <regex>
#include <stdexcept>

namespace morqi::server {
namespace {

void enable(int socket, int level, int option) {
    const int on = 1;
    ::setsockopt(socket, level, option, &on, sizeof on);
}

auto resolve(const std::string& address) {
    constexpr int kHighestPort = 65'535;
    std::smatch parts;
    // The lazy group leaves a closing bracket out of the host: "[::1]:8080" gives "::1" and
    // "8080". Five digits cannot overflow stoi, and 70000 fails the comparison.
    if (!std::regex_match(address, parts, std::regex(R"(\[?(.+?)\]?:(\d{1,5}))")) ||
        std::stoi(parts[2]) > kHighestPort)
        throw std::runtime_error("--listen takes HOST:PORT, not " + address);

    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (const int error = ::getaddrinfo(parts.str(1).c_str(), parts.str(2).c_str(), &wanted, &found))
        throw std::runtime_error("cannot listen on " + address + ": " + ::gai_strerror(error));
    // Frees the whole list when the caller is done, so the caller must hold on to it until bind()
    // has read the address.
    return std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)>(found, ::freeaddrinfo);
}

} // namespace

int listenOn(const std::string& address) {
    if (address == "-")
        return STDIN_FILENO;
    const auto where = resolve(address);
    const int socket = ::socket(where->ai_family, where->ai_socktype, where->ai_protocol);
    // Must come before bind(), so that a restart can take the port while old connections still
    // linger.
    enable(socket, SOL_SOCKET, SO_REUSEADDR);
    if (socket == -1 || ::bind(socket, where->ai_addr, where->ai_addrlen) == -1 ||
        ::listen(socket, SOMAXCONN) == -1)
        throw std::runtime_error("cannot listen on " + address + ": " + std::strerror(errno));
    return socket;
}

std::string addressOf(int socket) {
    sockaddr_storage storage{};
    auto* const address = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    char host[NI_MAXHOST], port[NI_MAXSERV];
    if (::getsockname(socket, address, &size) == -1 ||
        ::getnameinfo(address, size, host, sizeof host, port, sizeof port, NI_NUMERICHOST | NI_NUMERICSERV) !=
            0)
        throw std::runtime_error("there is no socket to listen on");
    // An IPv6 host has colons of its own, so brackets set it off from the port.
    return (address->sa_family == AF_INET6 ? "[" + std::string(host) + "]" : host) + ":" + port;
}

} // namespace morqi::server
