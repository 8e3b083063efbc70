#include "server/Connection.h"

#include "game/online/Messages.h"

#include <boost/asio/generic/stream_protocol.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <csignal>
#include <iostream>
#include <optional>
#include <unordered_set>

namespace morqi::server {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
using Protocol = asio::generic::stream_protocol;
using Plain = beast::basic_stream<Protocol>;
using Secure = beast::ssl_stream<Plain>;
using Error = boost::system::error_code;
using Clock = std::chrono::steady_clock;

/// Threads for the handlers, which wait for the disk: the ledger writes for all who wait at once.
constexpr int kHandlers = 16;
/// Room for the head, and for the start of what follows it.
constexpr std::size_t kReadRoom = kLongestHead + (8 << 10);
/// Bytes taken from a body at a time.
constexpr std::size_t kBodyChunk = 64 << 10;
/// What a kept connection first reads of its next request.
constexpr std::size_t kFirstRead = 2048;
/// How long the loop waits after a failed accept, such as one for want of descriptors, before the next.
constexpr std::chrono::milliseconds kAcceptAgainAfter{100};
/// What a caller who sent `Expect: 100-continue` waits for before it sends its body.
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

/// How long `bytes` may take at the slowest rate that is borne, after the first kHeadWithin.
Clock::duration timeFor(std::size_t bytes) {
    return kHeadWithin + std::chrono::milliseconds(bytes * 1000 / kSlowestTransfer);
}

/// A head or a body that breaks the rules of HTTP, and not a caller who went away.
bool isMalformed(const Error& error) {
    const auto& rules = beast::http::make_error_code(beast::http::error::bad_method).category();
    return error.category() == rules && error != beast::http::error::end_of_stream &&
           error != beast::http::error::partial_message;
}

/// What an accept meets once the listening socket is closed. Any other failure, from a caller who gave up to
/// a network that went down or a firewall's refusal, is the caller's alone.
bool isClosed(const Error& error) {
    return error == asio::error::operation_aborted || error == asio::error::bad_descriptor ||
           error == asio::error::invalid_argument;
}

/// The part of the budget for bodies that one address may hold.
std::size_t bodyShareOf(std::size_t budget) {
    return std::max(budget / kBodySharesPerBudget, messages::kLongestMessage);
}

/// The caller's address, without the port. A local socket has none.
std::string peerOf(const Protocol::socket& socket) {
    Error ignored;
    const auto peer = socket.remote_endpoint(ignored);
    char host[NI_MAXHOST] = "";
    if (ignored || ::getnameinfo(peer.data(), static_cast<socklen_t>(peer.size()), host, sizeof host, nullptr,
                                 0, NI_NUMERICHOST) != 0)
        return {};
    return Callers::plain(host);
}

int familyOf(int socket) {
    sockaddr_storage storage{};
    socklen_t size = sizeof storage;
    if (::getsockname(socket, reinterpret_cast<sockaddr*>(&storage), &size) == -1)
        throw std::runtime_error("there is no socket to listen on");
    return storage.ss_family;
}

asio::ssl::context loadTls(const std::string& certificate, const std::string& key) {
    asio::ssl::context tls(asio::ssl::context::tls_server);
    tls.set_options(asio::ssl::context::default_workarounds | asio::ssl::context::no_compression);
    SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
    // An idle connection then keeps no buffers, which matters with thousands of them.
    SSL_CTX_set_mode(tls.native_handle(), SSL_MODE_RELEASE_BUFFERS);
    Error error;
    tls.use_certificate_chain_file(certificate, error);
    if (!error)
        tls.use_private_key_file(key, asio::ssl::context::pem, error);
    if (error || SSL_CTX_check_private_key(tls.native_handle()) != 1)
        throw std::runtime_error("cannot use the certificate " + certificate + " with the key " + key);
    return tls;
}

/// Thousands of connections may be open at once, each with its descriptor.
void allowAllDescriptors() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
    }
}

/// An open connection, as the hall sees it.
class Visit {
public:
    /// Closes it unless a request on it is under way.
    virtual void closeIfIdle() = 0;

protected:
    ~Visit() = default;
};

} // namespace

/// What all the connections share. Only the loop's thread touches it, but for the desk and the pool.
class Hall {
public:
    Hall(int socket, const Connections::Settings& settings, Desk& desk)
        : desk(desk),
          callers(settings.connectionsPerAddress, settings.trustedProxies, bodyShareOf(settings.bodyBudget)),
          bodyBudget(settings.bodyBudget) {
        if (!settings.certificate.empty() || !settings.key.empty())
            tls.emplace(loadTls(settings.certificate, settings.key));
        allowAllDescriptors();
        acceptor.assign(Protocol(familyOf(socket), 0), socket);
        // A signal, unlike a shutdown of the socket, wakes the loop whatever the socket's family.
        if (settings.stopOnSignals) {
            signals.add(SIGTERM);
            signals.add(SIGINT);
            signals.async_wait([this](Error error, int) {
                if (!error)
                    drain();
            });
        }
    }

    void run() {
        accept();
        loop.run();
        handlers.join();
        if (!failure.empty())
            throw std::runtime_error("cannot accept connections any more: " + failure);
    }

    void accept();
    void welcome(Protocol::socket socket);
    /// Takes no more callers, and lets those under way finish.
    void drain();

    /// Whether `bytes` more of bodies may arrive from `caller`, within both the budget and the caller's
    /// share. Only what has arrived is counted, or callers could take the whole budget by announcing bodies
    /// that they never send.
    bool hasRoomFor(const std::string& caller, std::size_t bytes) const {
        return bytes <= bodyBudget - held && callers.hasRoomFor(caller, bytes);
    }
    /// Counts `bytes` more, unless that would pass the budget or the share.
    bool hold(const std::string& caller, std::size_t bytes) {
        if (bytes > bodyBudget - held || !callers.hold(caller, bytes))
            return false;
        held += bytes;
        return true;
    }
    void release(const std::string& caller, std::size_t bytes) {
        held -= bytes;
        callers.release(caller, bytes);
    }

    // Sessions that the loop or the pool destroy when they end touch these, so they outlive both.
    Desk& desk;
    std::optional<asio::ssl::context> tls;
    Callers callers;
    std::unordered_set<Visit*> visits;
    bool draining = false;
    bool acceptFailing = false; ///< since the last accept that succeeded
    std::string failure;        ///< why the listening socket could not go on
    const std::size_t bodyBudget;
    std::size_t held = 0; ///< of the budget

    asio::io_context loop{1};
    asio::thread_pool handlers{kHandlers};

private:
    asio::basic_socket_acceptor<Protocol> acceptor{loop};
    asio::steady_timer pause{loop};
    asio::signal_set signals{loop};
};

namespace {

/// One caller's connection, from its first byte to its close: request after request, each under a deadline.
template <class Stream>
class Session final : public Visit, public std::enable_shared_from_this<Session<Stream>> {
    static constexpr bool kSecure = std::is_same_v<Stream, Secure>;

public:
    Session(Hall& hall, Stream stream, std::string address)
        : hall(hall), stream(std::move(stream)), address(std::move(address)) {
        hall.visits.insert(this);
    }
    ~Session() {
        hall.release(caller, held);
        hall.visits.erase(this);
        hall.callers.leave(address);
    }

    void start() {
        if constexpr (kSecure) {
            lowest().expires_after(kHandshakeWithin);
            stream.async_handshake(asio::ssl::stream_base::server,
                                   [self = this->shared_from_this()](Error error) {
                                       if (!error)
                                           self->readHead(Clock::now() + kHeadWithin);
                                   });
        } else {
            readHead(Clock::now() + kHeadWithin);
        }
    }

    void closeIfIdle() override {
        if (!busy)
            lowest().close();
    }

private:
    Plain& lowest() { return beast::get_lowest_layer(stream); }

    /// On a kept connection, silence is allowed for longer until the next request begins.
    void awaitNext() {
        if (hall.draining)
            return closeGently();
        if (buffer.size() > 0)
            return readHead(Clock::now() + kHeadWithin);
        buffer.shrink_to_fit();
        lowest().expires_after(kKeptIdleFor);
        stream.async_read_some(buffer.prepare(kFirstRead),
                               [self = this->shared_from_this()](Error error, std::size_t got) {
                                   if (error)
                                       return;
                                   self->buffer.commit(got);
                                   self->readHead(Clock::now() + kHeadWithin);
                               });
    }

    void readHead(Clock::time_point deadline) {
        parser.emplace();
        parser->header_limit(kLongestHead);
        parser->body_limit(std::numeric_limits<std::uint64_t>::max()); // it is counted as it arrives
        lowest().expires_at(deadline);
        http::async_read_header(
            stream, buffer, *parser,
            [self = this->shared_from_this()](Error error, std::size_t) { self->onHead(error); });
    }

    void onHead(const Error& error) {
        if (error) {
            // A caller who is too slow or went away gets nothing: they would not read it.
            if (isMalformed(error))
                refuseAndClose(Status::BadRequest);
            return;
        }
        busy = true;
        head = parser->get().base();
        caller = hall.callers.standsFor(address, forwardedFor());
        keep = parser->keep_alive();
        if (!hall.desk.wantsBody(head)) {
            // A body that is not read would be taken for the next request.
            keep = keep && !parser->chunked() && parser->content_length().value_or(0) == 0;
            return dispatch({});
        }
        // Nothing is gained by reading a body that is known to be refused.
        const std::size_t announced = parser->content_length().value_or(0);
        if (announced > messages::kLongestMessage)
            return refuseAndClose(Status::TooLarge);
        if (!hall.hasRoomFor(caller, announced))
            return refuseAndClose(Status::Unavailable);
        bodyStarted = Clock::now();
        // Left unfilled: the pages of a chunk that no byte reaches take no memory. The body grows only with
        // what has arrived and been counted, never with what was announced.
        chunk = std::make_unique_for_overwrite<char[]>(kBodyChunk);
        if (head.version() < 11 || !beast::iequals(head[http::field::expect], "100-continue"))
            return readBody();
        lowest().expires_after(kHeadWithin);
        asio::async_write(stream, asio::buffer(kContinue.data(), kContinue.size()),
                          [self = this->shared_from_this()](Error error, std::size_t) {
                              if (!error)
                                  self->readBody();
                          });
    }

    /// The last X-Forwarded-For line, which ends with the address that the nearest proxy wrote.
    std::string_view forwardedFor() const {
        std::string_view last;
        for (auto [field, end] = head.equal_range("X-Forwarded-For"); field != end; ++field)
            last = {field->value().data(), field->value().size()};
        return last;
    }

    void readBody() {
        if (parser->is_done())
            return finishBody();
        auto& room = parser->get().body();
        room.data = chunk.get();
        room.size = kBodyChunk;
        lowest().expires_at(std::min(bodyStarted + timeFor(held), Clock::now() + kLongestSilence));
        http::async_read_some(
            stream, buffer, *parser,
            [self = this->shared_from_this()](Error error, std::size_t) { self->onBody(error); });
    }

    void onBody(Error error) {
        if (error == http::error::need_buffer)
            error = {};
        if (error) {
            if (isMalformed(error))
                refuseAndClose(Status::BadRequest);
            return;
        }
        const std::size_t got = kBodyChunk - parser->get().body().size;
        // Only a chunked body can pass the limit here, as one with a length is refused from its head.
        if (held + got > messages::kLongestMessage)
            return refuseAndClose(Status::TooLarge);
        if (!hall.hold(caller, got))
            return refuseAndClose(Status::Unavailable);
        held += got;
        body.append(chunk.get(), got);
        readBody();
    }

    void finishBody() {
        chunk.reset();
        dispatch(std::exchange(body, {}));
    }

    /// The handler runs on the pool, so that no wait for the disk holds up the loop.
    void dispatch(std::string content) {
        asio::post(hall.handlers, [self = this->shared_from_this(), content = std::move(content),
                                   working = asio::make_work_guard(hall.loop)]() mutable {
            Response response = self->hall.desk.answer(self->head, std::move(content), self->caller);
            const auto loop = self->stream.get_executor();
            // The last hold on the session must end on the loop's thread.
            asio::post(loop, [self = std::move(self), response = std::move(response)]() mutable {
                self->reply(std::move(response));
            });
        });
    }

    void refuseAndClose(Status status) {
        busy = true;
        keep = false;
        body = {};
        reply(hall.desk.refuse(status));
    }

    void reply(Response answer) {
        // The body has been answered, and no longer weighs on the budget.
        hall.release(caller, std::exchange(held, 0));
        response = std::move(answer);
        keep = keep && !hall.draining;
        response.keep_alive(keep);
        // An HTTP/1.0 caller that asked to keep the connection must be told that it is kept.
        if (keep && head.version() == 10)
            response.set(http::field::connection, "keep-alive");
        lowest().expires_after(timeFor(response.body().size()));
        http::async_write(stream, response, [self = this->shared_from_this()](Error error, std::size_t) {
            self->response = {};
            if (error)
                return;
            self->busy = false;
            if (self->keep)
                self->awaitNext();
            else
                self->closeGently();
        });
    }

    /// Says that nothing more will come, and lets the caller read what was sent.
    void closeGently() {
        busy = true; // nothing is under way, but this is an end of its own
        lowest().expires_after(kLingerFor);
        if constexpr (kSecure) {
            stream.async_shutdown([self = this->shared_from_this()](Error) { self->lowest().close(); });
        } else {
            Error ignored;
            lowest().socket().shutdown(Protocol::socket::shutdown_send, ignored);
            linger();
        }
    }

    /// Reads and drops what the caller still sends until it hangs up, or kLingerFor has passed.
    void linger() {
        buffer.clear();
        stream.async_read_some(buffer.prepare(kFirstRead),
                               [self = this->shared_from_this()](Error error, std::size_t) {
                                   if (error)
                                       self->lowest().close();
                                   else
                                       self->linger();
                               });
    }

    Hall& hall;
    Stream stream;
    const std::string address; ///< of the connection
    beast::flat_buffer buffer{kReadRoom};
    std::optional<http::request_parser<http::buffer_body>> parser;

    // The request under way
    bool busy = false;
    bool keep = false;
    Head head;
    std::string caller; ///< the address that it stands for
    Clock::time_point bodyStarted;
    std::size_t held = 0; ///< of the hall's budget for bodies
    std::unique_ptr<char[]> chunk;
    std::string body;
    Response response;
};

} // namespace

void Hall::accept() {
    acceptor.async_accept([this](Error error, Protocol::socket socket) {
        if (draining)
            return;
        if (!error) {
            acceptFailing = false;
            welcome(std::move(socket));
            return accept();
        }
        if (isClosed(error)) {
            failure = error.message();
            return drain();
        }
        // A caller who hung up before being accepted costs nothing to pass over.
        if (error == asio::error::connection_aborted || error == asio::error::try_again)
            return accept();
        // Said once, so that a lack of descriptors that lasts does not flood the log.
        if (!std::exchange(acceptFailing, true))
            std::cerr << "morqi-server: cannot accept connections (" + error.message() + "), trying again\n";
        pause.expires_after(kAcceptAgainAfter);
        pause.async_wait([this](Error stopped) {
            if (!stopped)
                accept();
        });
    });
}

void Hall::welcome(Protocol::socket socket) {
    // Small replies go out at once. A socket from whoever started us may not have had it set.
    const int on = 1;
    ::setsockopt(socket.native_handle(), IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    std::string address = peerOf(socket);
    // A refusal costs no more than the accepting.
    if (!callers.enter(address))
        return;
    Plain plain(std::move(socket));
    if (tls)
        std::make_shared<Session<Secure>>(*this, Secure(std::move(plain), *tls), std::move(address))->start();
    else
        std::make_shared<Session<Plain>>(*this, std::move(plain), std::move(address))->start();
}

void Hall::drain() {
    if (draining)
        return;
    draining = true;
    Error ignored;
    acceptor.close(ignored);
    pause.cancel();
    // The signals get their default action back, so a second one ends a drain that takes too long.
    signals.clear();
    signals.cancel();
    for (Visit* visit : std::vector(visits.begin(), visits.end()))
        visit->closeIfIdle();
}

Connections::Connections(int socket, const Settings& settings, Desk& desk)
    : hall(std::make_unique<Hall>(socket, settings, desk)) {}

Connections::~Connections() = default;

void Connections::run() {
    hall->run();
}

void Connections::stop() {
    asio::post(hall->loop, [hall = hall.get()] { hall->drain(); });
}

} // namespace morqi::server
