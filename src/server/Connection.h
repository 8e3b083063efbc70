#pragma once
// One caller's connection, plain or in TLS, from which only so much is read.

#include <openssl/ssl.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace morqi::server {

using TlsContext = std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)>;

/// From two PEM files. Throws when they cannot be used.
TlsContext loadTls(const std::string& certificate, const std::string& key);

class Connection {
public:
    /// Takes over an accepted socket. Without `tls` it is plain.
    Connection(int socket, SSL_CTX* tls);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Waits for the caller to speak, and shakes hands. False if either fails.
    bool open();
    /// After so many more bytes the caller seems to have finished.
    void allow(std::size_t bytes) { allowance = bytes; }
    /// Like read(2).
    ssize_t read(char* bytes, std::size_t count);
    bool write(std::string_view bytes);

    /// The caller's address, without the port.
    std::string caller() const;

    const int socket;

private:
    SSL_CTX* const tls;
    std::unique_ptr<SSL, decltype(&SSL_free)> session{nullptr, SSL_free};
    std::size_t allowance = 0;
    std::array<char, 4096> buffer;
    std::string_view unread; ///< of the buffer
};

} // namespace morqi::server
