/*
 * Turns HTTP requests into calls of the service or files of the site, and their replies into HTTP
 * responses. For each request the path is decoded, route() picks the service or the site by path
 * and method, and respond() adds the headers, packs a large text and sets the length. A standard
 * exception on the way becomes a bare server error. WebServer owns this desk and the connections
 * that work through it.
 */
#include "server/WebServer.h"

#include "server/Service.h"
#include "server/Site.h"

#include <boost/algorithm/string/predicate.hpp>
#include <zlib.h>

#include <iostream>
#include <optional>

namespace morqi::server {
namespace {

/// Smaller replies gain nothing from being compressed.
constexpr std::size_t kWorthCompressing = 1024;

std::string_view viewOf(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

/// The path of a request's target, without its query, and with each %XX decoded.
std::string pathOf(std::string_view target) {
    target = target.substr(0, target.find('?'));
    std::string path;
    for (std::size_t at = 0; at < target.size(); ++at) {
        // A "%" without two hex digits after it stays as it is: "/a%4" is kept, while "/a%41"
        // becomes "/aA". The result is not decoded again, so "%2541" ends as "%41".
        if (target[at] == '%' && at + 2 < target.size() &&
            std::isxdigit(static_cast<unsigned char>(target[at + 1])) &&
            std::isxdigit(static_cast<unsigned char>(target[at + 2]))) {
            path += static_cast<char>(std::stoi(std::string(target.substr(at + 1, 2)), nullptr, 16));
            at += 2;
        } else {
            path += target[at];
        }
    }
    return path;
}

bool isCompressible(const std::string& type) {
    return type.starts_with("text/") || type == "application/json" || type == "image/svg+xml";
}

std::optional<std::string> gzipped(const std::string& text) {
    z_stream stream{};
    // The widest window is 15 bits; adding 16 makes zlib write a gzip header and trailer instead
    // of its own.
    constexpr int kGzipWindow = 15 + 16;
    constexpr int kMemoryLevel = 8;
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK)
        return std::nullopt;
    // Room for the worst case, so that one call of deflate() can finish the stream.
    std::string packed(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    const bool whole = deflate(&stream, Z_FINISH) == Z_STREAM_END;
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return whole ? std::make_optional(std::move(packed)) : std::nullopt;
}

class FrontDesk final : public Desk {
public:
    FrontDesk(Service& service, const Site& site) : service(service), site(site) {}

    bool wantsBody(const Head& head) const override {
        // Decodes the path as answer() does, so that both agree on which requests are calls of the
        // service.
        return head.method() == http::verb::post && Service::answers(pathOf(viewOf(head.target())));
    }

    Response answer(const Head& head, std::string body, const std::string& caller) override {
        const std::string path = pathOf(viewOf(head.target()));
        try {
            return respond(head, route(head, path, std::move(body), caller));
        } catch (const std::exception& error) {
            // Only the path is logged: a query or a body may hold a key.
            std::cerr << "morqi-server: " + path + ": " + error.what() + '\n';
            return respond(head, {Status::ServerError});
        }
    }

    // Needs no request head. The response has the status and the common headers, and an empty
    // body.
    Response refuse(Status status) const override {
        Response response{static_cast<http::status>(status), kVersion};
        addCommonHeaders(response);
        response.prepare_payload();
        return response;
    }

private:
    /// Whatever the caller speaks, as HTTP asks of a server.
    static constexpr int kVersion = 11;

    Reply route(const Head& head, const std::string& path, std::string body, const std::string& caller) {
        const bool isCall = Service::answers(path);
        const http::verb method = head.method();
        if (isCall && method == http::verb::post) {
            // The type goes on with a boundary, so only its start is compared, in any letter case.
            if (boost::istarts_with(head[http::field::content_type], "multipart/form-data"))
                return {Status::BadRequest};
            return service.answer(path, {caller, std::move(body)});
        }
        if (!isCall && (method == http::verb::get || method == http::verb::head))
            return site.get(path);
        // A call's path exists whatever the method, so a GET there is told that the method is
        // wrong. A POST to a page gets a 404.
        return {isCall ? Status::MethodNotAllowed : Status::NotFound};
    }

    /// The mystery-code page has a locker key in its address, which must not travel on. The notice can talk
    /// to the game, so nothing from another host may run or show in it.
    static void addCommonHeaders(Response& response) {
        response.set("Referrer-Policy", "no-referrer");
        response.set("Content-Security-Policy", "default-src 'self' 'unsafe-inline' data:");
        response.set("X-Content-Type-Options", "nosniff");
        // A reply can hold a locker's key, which no cache may keep.
        response.set(http::field::cache_control, "no-store");
    }

    static Response respond(const Head& head, Reply reply) {
        Response response{static_cast<http::status>(reply.status), kVersion};
        addCommonHeaders(response);
        // Any other status goes out without a type or a body, whatever the reply holds.
        if (reply.status == Status::Ok) {
            response.set(http::field::content_type, reply.type);
            // Whole, and at most gzipped: a range or another coding is never needed by the game.
            if (reply.body.size() >= kWorthCompressing && isCompressible(reply.type) &&
                head[http::field::accept_encoding].find("gzip") != std::string_view::npos)
                if (auto packed = gzipped(reply.body)) {
                    reply.body = std::move(*packed);
                    response.set(http::field::content_encoding, "gzip");
                }
            response.body() = std::move(reply.body);
        }
        // Sets the length from the body as it stands, so it must follow the packing. It must also
        // precede the clearing below: a HEAD request is told the length that a GET would have, but
        // gets no body.
        response.prepare_payload();
        if (head.method() == http::verb::head)
            response.body().clear();
        return response;
    }

    Service& service;
    const Site& site;
};

} // namespace

// The desk is declared before the connections, so it exists by the time they are handed it.
WebServer::WebServer(int socket, const Settings& settings, Service& service, const Site& site)
    : desk(std::make_unique<FrontDesk>(service, site)), connections(socket, settings, *desk) {}

// Members go in reverse order, so the connections are gone before the desk that they use.
WebServer::~WebServer() = default;

void WebServer::run() {
    connections.run();
}

void WebServer::stop() {
    connections.stop();
}

} // namespace morqi::server
