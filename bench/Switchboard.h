#pragma once
// Thousands of client connections to the server on loopback, each from a source address of its own choosing,
// plain or in TLS, all waited on at once by one thread. The crowds of the service's benchmarks are made of
// these: games that probe, players that upload, and clients that misbehave.

#include <netinet/in.h>
#include <openssl/ssl.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <queue>
#include <string>

namespace morqi {

using Clock = std::chrono::steady_clock;

class Switchboard;

/// One client's connection, which it may open again after it ends. Answers are read as HTTP/1.1 replies.
class Line {
public:
    struct Reply {
        int status = 0;
        std::string body;
        bool closing = false; ///< the server said that it closes the connection after this reply
    };
    /// `replied` is called for each whole reply; `dropped` when the connection ends, or cannot be made,
    /// other than by close().
    struct Events {
        std::function<void(const Reply&)> replied;
        std::function<void()> dropped;
    };

    /// `source` is an address of 127.0.0.0/8, such as "127.1.0.1".
    Line(Switchboard& board, const std::string& source, Events events);
    ~Line();
    Line(const Line&) = delete;
    Line& operator=(const Line&) = delete;

    /// Starts a new connection, in TLS if the server speaks it. What is sent before it is made waits.
    void open();
    void send(std::string bytes);
    void close();
    bool isOpen() const { return socket != -1; }
    /// How many connections this line has made.
    int opened() const { return opens; }

private:
    friend class Switchboard;
    enum class Step { Connecting, ShakingHands, Talking };

    void wake(std::uint32_t events);
    void connected();
    void shakeHands();
    bool flush();
    bool readAll();
    /// Passes on each whole reply in what has been read.
    void passOnReplies();
    void watch();
    void drop();

    Switchboard& board;
    sockaddr_in source{};
    Events events;
    int socket = -1;
    std::unique_ptr<SSL, decltype(&SSL_free)> session{nullptr, SSL_free};
    Step step = Step::Connecting;
    bool tlsWantsToWrite = false;
    std::string unsent, unread;
    int opens = 0;
};

/// The loop that waits on every line and on the timers.
class Switchboard {
public:
    /// `url` is the server's, such as "https://127.0.0.1:40123"; `certificate` the one to trust for https.
    Switchboard(const std::string& url, const std::filesystem::path& certificate);
    ~Switchboard();

    /// Requests as the game sends them. `headers` are whole lines, each ending in "\r\n".
    std::string get(const std::string& path) const;
    std::string post(const std::string& path, const std::string& body, const std::string& headers = {}) const;
    void at(Clock::time_point when, std::function<void()> what);
    /// Serves lines and timers until `done` holds or the time is `until`, whichever is first.
    void run(
        Clock::time_point until, const std::function<bool()>& done = [] { return false; });

private:
    friend class Line;
    struct Timer {
        Clock::time_point when;
        std::uint64_t order;
        std::function<void()> what;
        bool operator>(const Timer& other) const {
            return when != other.when ? when > other.when : order > other.order;
        }
    };

    int poller;
    sockaddr_in server{};
    std::string hostAndPort;
    std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> tls{nullptr, SSL_CTX_free};
    std::priority_queue<Timer, std::vector<Timer>, std::greater<>> timers;
    std::uint64_t timersSet = 0;
};

/// An address of 127.0.0.0/8 for each `number` from 0, after the two bytes of `prefix` such as "127.1".
std::string loopbackAddress(const std::string& prefix, int number);

/// Each process may open only so many files, and a crowd needs one for each connection. The server that a
/// benchmark then starts inherits the limit.
void raiseFileLimit();

/// A share of `sorted`, in milliseconds: 0.95 for the 95th percentile. 0 when it is empty.
double percentileMs(const std::vector<Clock::duration>& sorted, double share);

} // namespace morqi
