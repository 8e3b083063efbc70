/*
 * Runs many HTTP/1.1 clients on loopback from one thread, with non-blocking sockets, epoll and a
 * queue of timers. `run` takes turns between the timers that are due and the socket events, and
 * hands each event to the line whose pointer was registered with it. A line connects, shakes hands
 * if the URL is https, and from then on writes what is unsent, reads what has come and passes on
 * whole replies. Callbacks run in the middle of these steps and may close or reopen the line that
 * called them, so the steps compare `opens` with the count they began with. Epoll and the timers
 * hold plain pointers to lines, so a line must not be destroyed while the board still runs.
 */
#include "Switchboard.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/x509v3.h>
#include <sys/epoll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace morqi {
namespace {

constexpr int kMostEventsAtOnce = 1024;
// 16 KiB is also the most plain text that one TLS record carries.
constexpr std::size_t kReadBlock = 16 << 10;

sockaddr_in addressOf(const std::string& host, int port) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    if (::inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1 || host.rfind("127.", 0) != 0)
        throw std::invalid_argument("not an address of loopback: " + host);
    return address;
}

std::string lowered(std::string_view text) {
    std::string low(text);
    std::ranges::transform(low, low.begin(), [](unsigned char c) { return std::tolower(c); });
    return low;
}

/// The value of a header in a head that has been lowered, or empty.
std::string header(const std::string& head, const std::string& name) {
    const std::size_t start = head.find("\r\n" + name + ":");
    if (start == std::string::npos)
        return {};
    // The 3 stands for the line break before the name and the colon after it. An empty value stops
    // at its own line break and gives an empty string.
    const std::size_t value = head.find_first_not_of(' ', start + name.size() + 3);
    return head.substr(value, head.find("\r\n", value) - value);
}

/// Takes the body of a reply in chunks from `bytes`, after its head. False while it is incomplete.
bool takeChunks(std::string_view bytes, std::string& body, std::size_t& used) {
    // Each call starts again at the first chunk, and `body` may be partly filled when the result
    // is false, so the caller must bring an empty one. With "5\r\nhello\r\n0\r\n\r\n", `at` goes
    // from 0 to 3, to 10 after the data, to 13 after the size 0, and `used` becomes 15.
    std::size_t at = 0;
    for (;;) {
        const std::size_t lineEnd = bytes.find("\r\n", at);
        if (lineEnd == std::string_view::npos)
            return false;
        // The parse stops at the first character that is no hex digit, so an extension after the
        // size is ignored.
        const std::size_t size = std::stoul(std::string(bytes.substr(at, lineEnd - at)), nullptr, 16);
        at = lineEnd + 2;
        if (size == 0) {
            // No trailers follow in the replies of this server.
            if (bytes.size() < at + 2)
                return false;
            used = at + 2;
            return true;
        }
        if (bytes.size() < at + size + 2)
            return false;
        body.append(bytes.substr(at, size));
        at += size + 2;
    }
}

} // namespace

Line::Line(Switchboard& board, const std::string& source, Events events)
    : board(board), source(addressOf(source, 0)), events(std::move(events)) {}

Line::~Line() {
    close();
}

void Line::open() {
    close();
    ++opens;
    step = Step::Connecting;
    socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket == -1)
        throw std::runtime_error("out of sockets: raise the limit on open files");
    // The port is chosen at the connect, so that each source address has all the ports to itself.
    const int yes = 1;
    ::setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &yes, sizeof yes);
    // A slow sender's bytes go out one by one, as it means them to, and not gathered by the kernel.
    ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    const auto* server = reinterpret_cast<const sockaddr*>(&board.server);
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source) == -1 ||
        (::connect(socket, server, sizeof board.server) == -1 && errno != EINPROGRESS)) {
        // Told from the loop, as any other failure to connect is.
        board.at(Clock::now(), [this, attempt = opens] {
            // By now a socket event may have dropped this connection already, or its owner may
            // have opened another, which must not be ended for the old one's failure.
            if (opens == attempt && isOpen())
                drop();
        });
    }
    // A socket becomes writable when its connect has ended, well or badly; `wake` finds out which.
    epoll_event interest{.events = EPOLLOUT, .data = {.ptr = this}};
    ::epoll_ctl(board.poller, EPOLL_CTL_ADD, socket, &interest);
}

void Line::send(std::string bytes) {
    // Bytes given before the connection is ready wait here until `connected` or `shakeHands`
    // flushes them. A failed flush is not told from here, so `dropped` is never called from inside
    // `send`.
    unsent += bytes;
    if (isOpen() && step == Step::Talking && flush())
        watch();
}

void Line::close() {
    if (!isOpen())
        return;
    // The session only borrows the socket, so the line closes that itself, which also takes it out
    // of the epoll set.
    session.reset();
    ::close(socket);
    socket = -1;
    tlsWantsToWrite = false;
    unsent.clear();
    unread.clear();
}

void Line::drop() {
    // Closed before the owner is told, so that the callback can open the line again at once.
    close();
    if (events.dropped)
        events.dropped();
}

void Line::wake(std::uint32_t happened) {
    // An earlier event or timer of the same round may have closed this line.
    if (!isOpen())
        return;
    const int attempt = opens;
    if (step == Step::Connecting) {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        int error = 0;
        socklen_t errorSize = sizeof error;
        ::getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &errorSize);
        if (error != 0 || (happened & (EPOLLERR | EPOLLHUP)))
            return drop();
        // An event of an earlier connection of this line can come after the new one has begun.
        if (::getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) == -1)
            return;
        connected();
    } else if (step == Step::ShakingHands) {
        shakeHands();
    } else {
        // The flush and the read below set this again if TLS still needs to write.
        tlsWantsToWrite = false;
        if (!flush())
            return drop();
        // A server may answer and close at once, so replies already read are passed on before the
        // end of the connection is acted on. If a callback has closed or reopened the line, `open`
        // speaks of the old socket and no longer counts.
        const bool open = readAll();
        passOnReplies();
        if (opens != attempt || !isOpen())
            return;
        if (!open)
            return drop();
    }
    if (opens == attempt && isOpen())
        watch();
}

void Line::connected() {
    if (!board.tls) {
        step = Step::Talking;
        if (!flush())
            drop();
        return;
    }
    session.reset(SSL_new(board.tls.get()));
    SSL_set_fd(session.get(), socket);
    SSL_set_connect_state(session.get());
    // `unsent` may grow and move in memory between two tries of the same write, which OpenSSL
    // refuses unless a moving buffer is allowed. With partial writes, whatever has gone out can be
    // erased at once.
    SSL_set_mode(session.get(), SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER);
    // Verifying the chain alone would not check whom the certificate is for; this demands that it
    // names 127.0.0.1.
    X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session.get()), "127.0.0.1");
    step = Step::ShakingHands;
    shakeHands();
}

// Each TLS call first clears the thread's queue of errors, which another connection may have left there,
// since OpenSSL reads that queue to say why a call failed: a stale error would end a sound connection.

void Line::shakeHands() {
    ERR_clear_error();
    const int result = SSL_do_handshake(session.get());
    if (result == 1) {
        step = Step::Talking;
        tlsWantsToWrite = false;
        if (!flush())
            drop();
        return;
    }
    const int error = SSL_get_error(session.get(), result);
    if (error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE)
        return drop();
    tlsWantsToWrite = error == SSL_ERROR_WANT_WRITE;
}

// Each TLS call first clears the thread's queue of errors, which another connection may have left there,
// since OpenSSL reads that queue to say why a call failed: a stale error would end a sound connection.

bool Line::flush() {
    // True also when the socket takes no more for now: the rest stays in `unsent`, and `watch`
    // asks to be woken when there is room.
    while (!unsent.empty()) {
        if (session) {
            ERR_clear_error();
            const int sent = SSL_write(session.get(), unsent.data(), static_cast<int>(unsent.size()));
            if (sent <= 0) {
                const int error = SSL_get_error(session.get(), sent);
                tlsWantsToWrite = error == SSL_ERROR_WANT_WRITE;
                return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
            }
            unsent.erase(0, static_cast<std::size_t>(sent));
        } else {
            const ssize_t sent = ::send(socket, unsent.data(), unsent.size(), MSG_NOSIGNAL);
            if (sent < 0)
                return errno == EAGAIN || errno == EINTR;
            unsent.erase(0, static_cast<std::size_t>(sent));
        }
    }
    return true;
}

bool Line::readAll() {
    std::array<char, kReadBlock> block;
    // Reads until nothing is left, since TLS may hold decrypted bytes that epoll knows nothing of.
    // False means that the connection ended or failed; what came before that is kept in `unread`.
    for (;;) {
        if (session) {
            ERR_clear_error();
            const int got = SSL_read(session.get(), block.data(), static_cast<int>(block.size()));
            if (got <= 0) {
                const int error = SSL_get_error(session.get(), got);
                // Keeps a wish to write that the flush just before may have noted.
                tlsWantsToWrite = tlsWantsToWrite || error == SSL_ERROR_WANT_WRITE;
                return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
            }
            unread.append(block.data(), static_cast<std::size_t>(got));
        } else {
            const ssize_t got = ::recv(socket, block.data(), block.size(), 0);
            if (got == 0)
                return false;
            if (got < 0)
                return errno == EAGAIN || errno == EINTR;
            unread.append(block.data(), static_cast<std::size_t>(got));
        }
    }
}

void Line::passOnReplies() {
    const int attempt = opens;
    while (isOpen() && opens == attempt) {
        const std::size_t headEnd = unread.find("\r\n\r\n");
        if (headEnd == std::string::npos)
            return;
        // The last line break stays in, because `header` needs it to find the end of the last
        // value.
        const std::string head = lowered(std::string_view(unread).substr(0, headEnd + 2));
        Reply reply;
        if (head.rfind("http/1.", 0) != 0 || head.size() < 12)
            return drop();
        // In "http/1.1 200" the status begins at index 9, and 12 characters are the least that
        // hold its three digits.
        reply.status = std::atoi(head.c_str() + 9);
        reply.closing = header(head, "connection") == "close";
        std::size_t used = headEnd + 4;
        if (header(head, "transfer-encoding") == "chunked") {
            std::size_t chunks = 0;
            if (!takeChunks(std::string_view(unread).substr(used), reply.body, chunks))
                return;
            used += chunks;
        } else {
            // Every reply of this server gives its length or comes in chunks; one without has no body.
            const std::string length = header(head, "content-length");
            const std::size_t size = length.empty() ? 0 : std::stoul(length);
            if (unread.size() < used + size)
                return;
            reply.body = unread.substr(used, size);
            used += size;
        }
        // Erased before the callback, which may reopen the line and so start `unread` afresh. An
        // incomplete reply returns above with nothing erased, and is parsed again from its head
        // when more has come.
        unread.erase(0, used);
        if (events.replied)
            events.replied(reply);
        // The end was announced, so the line closes without a call to `dropped`.
        if (reply.closing && isOpen() && opens == attempt)
            close();
    }
}

void Line::watch() {
    // Writing is watched for only when there is something to write: an idle socket is nearly
    // always writable, and would wake the loop without pause.
    const bool wantsToWrite =
        step == Step::Connecting || tlsWantsToWrite || (step == Step::Talking && !unsent.empty());
    epoll_event interest{.events = EPOLLIN | (wantsToWrite ? EPOLLOUT : 0u), .data = {.ptr = this}};
    ::epoll_ctl(board.poller, EPOLL_CTL_MOD, socket, &interest);
}

Switchboard::Switchboard(const std::string& url, const std::filesystem::path& certificate)
    : poller(::epoll_create1(EPOLL_CLOEXEC)) {
    const std::size_t hostStart = url.find("://") + 3;
    const std::size_t colon = url.rfind(':');
    hostAndPort = url.substr(hostStart);
    server = addressOf(url.substr(hostStart, colon - hostStart), std::stoi(url.substr(colon + 1)));
    if (url.rfind("https:", 0) == 0) {
        tls.reset(SSL_CTX_new(TLS_client_method()));
        // A new context trusts no authority, so this file is the only one accepted. For a plain
        // URL `tls` stays null, which is how `connected` knows to skip the handshake.
        if (SSL_CTX_load_verify_locations(tls.get(), certificate.c_str(), nullptr) != 1)
            throw std::runtime_error("cannot trust " + certificate.string());
        SSL_CTX_set_verify(tls.get(), SSL_VERIFY_PEER, nullptr);
    }
}

Switchboard::~Switchboard() {
    ::close(poller);
}

std::string Switchboard::get(const std::string& path) const {
    return "GET " + path + " HTTP/1.1\r\nHost: " + hostAndPort + "\r\n\r\n";
}

std::string Switchboard::post(const std::string& path, const std::string& body,
                              const std::string& headers) const {
    // `headers` goes in as it is, so each line in it must end with its own line break.
    return "POST " + path + " HTTP/1.1\r\nHost: " + hostAndPort + "\r\nContent-Type: application/json\r\n" +
           headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

void Switchboard::at(Clock::time_point when, std::function<void()> what) {
    timers.push({when, timersSet++, std::move(what)});
}

void Switchboard::run(Clock::time_point until, const std::function<bool()>& done) {
    std::array<epoll_event, kMostEventsAtOnce> happened;
    for (;;) {
        // One reading serves the whole round, so a timer set by another for a later moment waits
        // for the next round, and the sockets get their turn.
        Clock::time_point now = Clock::now();
        while (!timers.empty() && timers.top().when <= now) {
            // Copied and popped before the call, since the callback may add timers and so
            // rearrange the queue.
            const auto what = timers.top().what;
            timers.pop();
            what();
        }
        if (done() || now >= until)
            return;
        const Clock::time_point next = timers.empty() ? until : std::min(until, timers.top().when);
        // Rounded up, since 0.4 ms rounded down to 0 would spin until the timer is due; a timer
        // may thus run up to a millisecond late.
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - now);
        const int count =
            ::epoll_wait(poller, happened.data(), happened.size(), static_cast<int>(wait.count()));
        // An interrupted wait gives -1, which skips this loop and begins a new round.
        for (int i = 0; i < count; ++i)
            static_cast<Line*>(happened[i].data.ptr)->wake(happened[i].events);
    }
}

std::string loopbackAddress(const std::string& prefix, int number) {
    // The last part runs from 1 to 250, so 249 gives ".0.250" and 250 gives ".1.1". Numbers from
    // 64,000 on would overflow the third part.
    return prefix + '.' + std::to_string(number / 250) + '.' + std::to_string(number % 250 + 1);
}

void raiseFileLimit() {
    rlimit files{};
    ::getrlimit(RLIMIT_NOFILE, &files);
    // A process may raise its soft limit as far as the hard one without privileges.
    files.rlim_cur = files.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &files);
}

double percentileMs(const std::vector<Clock::duration>& sorted, double share) {
    if (sorted.empty())
        return 0;
    // The nearest rank, counted from 1: of 150 times, a share of 0.99 gives 148.5, so the 149th,
    // at index 148. The times must be in ascending order.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    const auto at = sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    return std::chrono::duration<double, std::milli>(at).count();
}

} // namespace morqi
