#pragma once
// The socket on which the server waits for callers.

#include <string>

namespace morqi::server {

/// Opens "HOST:PORT", where port 0 is any free one. "-" stands for the standard input, when whoever started
/// us has made that a listening socket. Throws when it cannot listen.
int listenOn(const std::string& address);

/// As "HOST:PORT".
std::string addressOf(int socket);

} // namespace morqi::server
