#include "server/WebServer.h"

#include "game/online/Messages.h"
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
/// How long a new connection may stay silent, as the spare ones of a browser do.
constexpr int kSilentSeconds = 2;

/// The library would rather open a socket of its own.
template <class Server>
struct OnSocket : Server {
    template <class... Arguments>
    explicit OnSocket(int socket, Arguments... arguments) : Server(arguments...) {
        this->svr_sock_ = socket;
    }
};

std::unique_ptr<httplib::Server> makeServer(int socket, const WebServer::Tls& tls) {
    if (tls.certificate.empty())
        return std::make_unique<OnSocket<httplib::Server>>(socket);
    auto server =
        std::make_unique<OnSocket<httplib::SSLServer>>(socket, tls.certificate.c_str(), tls.key.c_str());
    if (!server->is_valid())
        throw std::runtime_error("cannot use the certificate " + tls.certificate + " with the key " +
                                 tls.key);
    SSL_CTX_set_min_proto_version(server->ssl_context(), TLS1_2_VERSION);
    return server;
}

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

/// The body is measured as it arrives, since one in chunks or compressed does not tell its size. The rest of
/// a long one is read and dropped, within reason, so that its sender gets to see the refusal.
Reply answerCall(Service& service, const Request& request, const httplib::ContentReader& read) {
    if (request.is_multipart_form_data())
        return {Status::BadRequest};
    Service::Call call{request.remote_addr};
    std::size_t size = 0;
    const bool whole = read([&](const char* bytes, std::size_t count) {
        size += count;
        if (size <= messages::kLongestMessage)
            call.body.append(bytes, count);
        return size <= 8 * messages::kLongestMessage;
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
    : server(makeServer(socket, tls)) {
    server->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // A connection that is kept open holds a thread, and the game calls rarely.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(kSilentSeconds);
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
