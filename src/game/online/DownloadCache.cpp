/*
 * Fetches files for a derived cache, which checks and stores them in `keep`. The set of addresses
 * in flight lets callers repeat a request freely without starting a second transfer.
 */
#include "game/online/DownloadCache.h"

#include "game/online/Fetch.h"

#include <algorithm>

namespace morqi {

std::optional<std::string> DownloadCache::cacheFile(const std::string& uri) const {
    // Without a slash, `npos + 1` is 0 and the whole address is the name. An address that ends in
    // a slash gives an empty name, which is refused below.
    const std::string name = uri.substr(uri.rfind('/') + 1);
    // As `unsigned char`, the bytes of non-ASCII letters are 128 or more and do not pass for
    // control characters.
    const bool isOdd = std::ranges::any_of(name, [](unsigned char c) { return c == '\\' || c < ' '; });
    if (isOdd || name.empty() || name == "." || name == ".." || uri.find("/../") != std::string::npos)
        return std::nullopt;
    return folder + '/' + name;
}

void DownloadCache::download(const std::string& uri) {
    if (inFlight.insert(uri).second)
        start(transfer(uri));
}

Routine DownloadCache::transfer(std::string uri) {
    const HttpRequest request{.url = uri, .longestBody = longestFile};
    HttpReply reply;
    co_await fetch(services.http, request, reply);
    if (reply.succeeded())
        co_await keep(uri, std::move(reply.body));
    // Reached after a failure too, so the address can be tried again. It comes after `keep`, so no
    // second transfer starts while the file is being stored.
    inFlight.erase(uri);
}

} // namespace morqi
