#pragma once
// The event loop: one thread waits on every caller's connection at once, and deadlines keep each one short,
// so that callers who stall or trickle hold no more than their own few bytes.

#include "server/Callers.h"
#include "server/Reply.h"

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <chrono>
#include <memory>
#include <string>

namespace morqi::server {

namespace http = boost::beast::http;
using Head = http::request_header<>;
using Response = http::response<http::string_body>;

// The deadlines. A player's game sends a few hundred bytes, or a record of a few megabytes, and reads a reply
// of the same size; whoever is slower than these is given up.
/// For a TLS handshake, from the moment that the connection opens.
constexpr std::chrono::seconds kHandshakeWithin{5};
/// For a whole request head: from the moment that the connection opens, or on a kept one from its first byte.
constexpr std::chrono::seconds kHeadWithin{5};
/// How long a kept connection may wait for its next request. The game asks at least once a second.
constexpr std::chrono::seconds kKeptIdleFor{20};
/// A body, and a reply, must move at least this fast after a first kHeadWithin, in bytes a second.
constexpr std::size_t kSlowestTransfer = 32 << 10;
/// How long a body may fall silent at a time. Bytes sent early buy no silence later, or a caller could send
/// a record fast and then hold it in memory for minutes.
constexpr std::chrono::seconds kLongestSilence{5};
/// How long a connection that is closed after a refusal goes on reading, so that the refusal is not lost
/// to a reset.
constexpr std::chrono::seconds kLingerFor{2};

/// The request line and the headers together.
constexpr std::size_t kLongestHead = 32 << 10;
/// The bodies that all connections together may hold while they arrive, in bytes. Past it a new body is
/// refused with a 503, so that callers who send records and stall cannot fill the memory.
constexpr std::size_t kBodyBudget = 256 << 20;
/// One address may hold this part of the budget, or one whole record if that is more: a caller who stalls
/// many bodies from one address then leaves the rest to everyone else.
constexpr std::size_t kBodySharesPerBudget = 8;

/// What the loop asks of the meaning of HTTP.
class Desk {
public:
    virtual ~Desk() = default;
    /// Whether a request with this head is worth its body, or else it is answered from its head alone.
    virtual bool wantsBody(const Head& head) const = 0;
    /// Runs on the pool of handlers, and may wait for the disk. `caller` is the address that it stands for.
    virtual Response answer(const Head& head, std::string body, const std::string& caller) = 0;
    /// A cheap answer with no body, made on the loop.
    virtual Response refuse(Status status) const = 0;
};

class Hall;

/// Waits on a listening socket, of any family, and on every connection that it brings.
class Connections {
public:
    struct Settings {
        std::string certificate; ///< PEM files; with neither, the connections are plain
        std::string key;
        int connectionsPerAddress = Callers::kDefaultConnectionsPerAddress;
        std::vector<std::string> trustedProxies;
        std::size_t bodyBudget = kBodyBudget;
        bool stopOnSignals = false; ///< whether SIGTERM and SIGINT drain the connections, as stop() does
    };

    /// Takes over the socket. Throws when the certificate or its key cannot be used.
    Connections(int socket, const Settings& settings, Desk& desk);
    ~Connections();

    /// Answers until it is stopped, and then finishes the requests under way: the connections that wait for
    /// a request are closed, and the others once their reply is sent. Throws when the listening socket fails.
    void run();
    /// Takes no more callers, and lets run() return once those under way are answered. From any thread.
    void stop();

private:
    std::unique_ptr<Hall> hall;
};

} // namespace morqi::server
