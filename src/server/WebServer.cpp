#include "server/WebServer.h"

#include "game/online/Messages.h"
#include "server/Connection.h"
#include "server/Service.h"
#include "server/Site.h"

#include <httplib.h>

#include <iostream>

namespace morqi::server {
namespace {

using httplib::Request;
using httplib::Response;
using Handled = httplib::Server::HandlerResponse;

constexpr int kThreads = 64;
/// The request line and the headers together.
constexpr std::size_t kLongestHead = 32 << 10;
/// The rest of a body that is too long is read and dropped up to here, so that its sender sees the refusal.
constexpr std::size_t kLongestRefusedBody = 8 * messages::kLongestMessage;

/// A connection as the library wants it.
struct ConnectionStream final : httplib::Stream {
    explicit ConnectionStream(Connection& connection) : connection(connection) {}

    // Reading and writing do their own waiting.
    bool is_readable() const override { return true; }
    bool is_writable() const override { return true; }
    ssize_t read(char* bytes, std::size_t count) override { return connection.read(bytes, count); }
    ssize_t write(const char* bytes, std::size_t count) override {
        return connection.write({bytes, count}) ? static_cast<ssize_t>(count) : -1;
    }
    void get_remote_ip_and_port(std::string& ip, int&) const override { ip = connection.caller(); }
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return connection.socket; }

    Connection& connection;
};

/// The library would rather open a socket of its own, and read headers until the memory runs out.
class BoundedServer final : public httplib::Server {
public:
    BoundedServer(int socket, const WebServer::Tls& files) {
        if (!files.certificate.empty())
            tls = loadTls(files.certificate, files.key);
        svr_sock_ = socket;
    }

private:
    /// One request to a connection: one that is kept open holds a thread, and the game calls rarely.
    bool process_and_close_socket(socket_t socket) override {
        Connection connection(socket, tls.get());
        connection.allow(kLongestHead);
        ConnectionStream stream(connection);
        bool closed = false;
        const auto afterHead = [&](Request&) { connection.allow(kLongestRefusedBody); };
        return connection.open() && process_request(stream, /*close_connection=*/true, closed, afterHead);
    }

    TlsContext tls{nullptr, SSL_CTX_free};
};

void send(Reply reply, Response& response) {
    response.status = static_cast<int>(reply.status);
    if (reply.status != Status::Ok)
        return;
    response.body = std::move(reply.body);
    response.set_header("Content-Type", reply.type);
}

/// Has the library send the whole reply, and at most gzip it: its Brotli takes seconds over a long record.
void keepReplyPlain(const Request& received) {
    auto& request = const_cast<Request&>(received);
    request.ranges.clear();
    const bool gzip = request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
    request.headers.erase("Accept-Encoding");
    if (gzip)
        request.set_header("Accept-Encoding", "gzip");
}

/// Answers all that is not a call, before the library reads any body.
Handled screen(const Site& site, const Request& request, Response& response) {
    keepReplyPlain(request);
    const bool isCall = Service::answers(request.path);
    if (isCall && request.method == "POST")
        return Handled::Unhandled;
    if (!isCall && (request.method == "GET" || request.method == "HEAD"))
        send(site.get(request.path), response);
    else
        send({isCall ? Status::MethodNotAllowed : Status::NotFound}, response);
    return Handled::Handled;
}

/// The body is measured as it arrives, since one in chunks or compressed does not tell its size.
Reply answerCall(Service& service, const Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data())
        return {Status::BadRequest};
    Service::Call call{request.remote_addr};
    std::size_t size = 0;
    const bool whole = read([&](const char* bytes, std::size_t count) {
        size += count;
        if (size <= messages::kLongestMessage)
            call.body.append(bytes, count);
        return size <= kLongestRefusedBody;
    });
    if (size > messages::kLongestMessage)
        return {Status::TooLarge};
    return whole ? service.answer(request.path, call) : Reply{Status::BadRequest};
}

/// Only the path is logged: a query or a body may hold a key.
void reportFailure(const Request& request, Response& response, std::exception_ptr failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        std::cerr << "morqi-server: " + request.path + ": " + error.what() + '\n';
    }
    send({Status::ServerError}, response);
}

} // namespace

WebServer::WebServer(int socket, const Tls& tls, Service& service, const Site& site)
    : server(std::make_unique<BoundedServer>(socket, tls)) {
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // The mystery-code page has a locker key in its address, which must not travel on. The notice can talk to
    // the game, so nothing from another host may run or show in it.
    server->set_default_headers({{"Referrer-Policy", "no-referrer"},
                                 {"Content-Security-Policy", "default-src 'self' 'unsafe-inline' data:"},
                                 {"X-Content-Type-Options", "nosniff"},
                                 {"Cache-Control", "no-store"}});

    server->set_exception_handler(reportFailure);
    server->set_pre_routing_handler(
        [&site](const Request& request, Response& response) { return screen(site, request, response); });
    server->Post(".*",
                 [&service](const Request& request, Response& response, const httplib::ContentReader& read) {
                     send(answerCall(service, request, read), response);
                 });
}

WebServer::~WebServer() = default;

void WebServer::run() {
    server->listen_after_bind();
}

} // namespace morqi::server
