#pragma once
// Speaks HTTP or HTTPS on a socket: calls go to the service, and all else to the site.

#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace morqi::server {

class Service;
class Site;

class WebServer {
public:
    /// Two PEM files. With neither the server speaks plain HTTP.
    struct Tls {
        std::string certificate;
        std::string key;
    };

    /// Takes over a listening socket. Throws when the certificate or its key cannot be used.
    WebServer(int socket, const Tls& tls, Service& service, const Site& site);
    ~WebServer();

    /// Answers until the socket is shut down, and then finishes the requests under way.
    void run();

private:
    std::unique_ptr<httplib::Server> server;
};

} // namespace morqi::server
