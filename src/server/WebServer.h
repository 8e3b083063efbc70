#pragma once
// Speaks HTTP or HTTPS on a socket: calls go to the service, and all else to the site.

#include "server/Connection.h"

namespace morqi::server {

class Service;
class Site;

class WebServer {
public:
    using Settings = Connections::Settings;

    /// Takes over a listening socket. Throws when the certificate or its key cannot be used.
    WebServer(int socket, const Settings& settings, Service& service, const Site& site);
    ~WebServer();

    /// Answers until it is stopped, and then finishes the requests under way. Throws when the socket fails.
    void run();
    /// Lets run() return once the requests under way are answered. From any thread.
    void stop();

private:
    std::unique_ptr<Desk> desk;
    Connections connections;
};

} // namespace morqi::server
