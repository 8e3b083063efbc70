#include "server/Connection.h"

#include <netdb.h>
#include <openssl/err.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <stdexcept>

namespace morqi::server {
namespace {

/// How long a new connection may stay silent, as the spare ones of a browser do.
constexpr int kSilentMs = 2000;
/// How long any later read or write may wait.
constexpr timeval kPatience{.tv_sec = 5};

} // namespace

TlsContext loadTls(const std::string& certificate, const std::string& key) {
    TlsContext tls(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    if (!tls || SSL_CTX_use_certificate_chain_file(tls.get(), certificate.c_str()) != 1 ||
        SSL_CTX_use_PrivateKey_file(tls.get(), key.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(tls.get()) != 1)
        throw std::runtime_error("cannot use the certificate " + certificate + " with the key " + key);
    SSL_CTX_set_min_proto_version(tls.get(), TLS1_2_VERSION);
    return tls;
}

Connection::Connection(int socket, SSL_CTX* tls) : socket(socket), tls(tls) {
    for (const int option : {SO_RCVTIMEO, SO_SNDTIMEO})
        ::setsockopt(socket, SOL_SOCKET, option, &kPatience, sizeof kPatience);
}

Connection::~Connection() {
    if (session && SSL_is_init_finished(session.get()))
        SSL_shutdown(session.get());
    // This thread's next connection must not inherit the errors of this one.
    ERR_clear_error();
    ::shutdown(socket, SHUT_RDWR);
    ::close(socket);
}

bool Connection::open() {
    pollfd speaking{.fd = socket, .events = POLLIN};
    if (::poll(&speaking, 1, kSilentMs) != 1)
        return false;
    if (!tls)
        return true;
    session.reset(SSL_new(tls));
    return session && SSL_set_fd(session.get(), socket) == 1 && SSL_accept(session.get()) == 1;
}

ssize_t Connection::read(char* bytes, std::size_t count) {
    if (allowance == 0)
        return 0;
    if (unread.empty()) {
        const ssize_t got = session ? SSL_read(session.get(), buffer.data(), static_cast<int>(buffer.size()))
                                    : ::recv(socket, buffer.data(), buffer.size(), 0);
        if (got <= 0)
            return got;
        unread = {buffer.data(), static_cast<std::size_t>(got)};
    }
    const std::size_t given = unread.copy(bytes, std::min(count, allowance));
    unread.remove_prefix(given);
    allowance -= given;
    return static_cast<ssize_t>(given);
}

bool Connection::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = session ? SSL_write(session.get(), bytes.data(), static_cast<int>(bytes.size()))
                                     : ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0)
            return false;
        bytes.remove_prefix(sent);
    }
    return true;
}

std::string Connection::caller() const {
    sockaddr_storage storage{};
    auto* const address = reinterpret_cast<sockaddr*>(&storage);
    socklen_t size = sizeof storage;
    char host[NI_MAXHOST] = "";
    if (::getpeername(socket, address, &size) == 0)
        ::getnameinfo(address, size, host, sizeof host, nullptr, 0, NI_NUMERICHOST);
    return host;
}

} // namespace morqi::server
