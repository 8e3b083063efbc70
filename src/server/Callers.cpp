/*
 * Counts open connections and arriving body bytes for each address, and refuses what would pass
 * its share unless it is a trusted proxy. Lookups compare exact text, so addresses must come in
 * the form that plain() gives. What enter() and hold() accept is given back through leave() and
 * release().
 */
#include "server/Callers.h"

#include <boost/asio/ip/address.hpp>

#include <stdexcept>

namespace morqi::server {
namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == text.npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

} // namespace

Callers::Callers(int connectionsPerAddress, const std::vector<std::string>& trustedProxies,
                 std::size_t bodyShare)
    : connectionsPerAddress(connectionsPerAddress), bodyShare(bodyShare) {
    for (const std::string& proxy : trustedProxies) {
        const std::string address = plain(proxy);
        if (address.empty())
            throw std::runtime_error("--trusted-proxies takes addresses such as 127.0.0.1, not " + proxy);
        trusted.insert(address);
    }
}

std::string Callers::plain(std::string_view text) {
    boost::system::error_code error;
    const auto address = boost::asio::ip::make_address(std::string(trimmed(text)), error);
    if (error)
        return {};
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, address.to_v6()).to_string();
    return address.to_string();
}

bool Callers::enter(const std::string& address) {
    int& held = open[address];
    if (held >= connectionsPerAddress && !trusted.contains(address))
        return false;
    ++held;
    return true;
}

void Callers::leave(const std::string& address) {
    // The entry goes with its last connection, so the map does not grow with past callers.
    if (const auto found = open.find(address); found != open.end() && --found->second <= 0)
        open.erase(found);
}

bool Callers::hasRoomFor(const std::string& caller, std::size_t bytes) const {
    if (trusted.contains(caller))
        return true;
    const auto found = arriving.find(caller);
    // Subtracting from the share, instead of adding to the count, cannot overflow for a huge
    // `bytes`. Nor does it wrap, as hold() keeps the count within the share: of 100 with 60
    // arriving, 40 more fit and 41 do not.
    return bytes <= bodyShare - (found == arriving.end() ? 0 : found->second);
}

bool Callers::hold(const std::string& caller, std::size_t bytes) {
    if (!hasRoomFor(caller, bytes))
        return false;
    // Zero bytes make no entry, which release() might never be called to erase.
    if (bytes > 0)
        arriving[caller] += bytes;
    return true;
}

void Callers::release(const std::string& caller, std::size_t bytes) {
    // `bytes` must not exceed what is held, or the unsigned count wraps.
    if (const auto found = arriving.find(caller); found != arriving.end() && (found->second -= bytes) == 0)
        arriving.erase(found);
}

std::string Callers::standsFor(const std::string& connection, std::string_view forwardedFor) const {
    if (!trusted.contains(connection))
        return connection;
    // Without a comma, rfind gives npos, and adding 1 wraps to 0, so the whole text is taken.
    const std::string last = plain(forwardedFor.substr(forwardedFor.rfind(',') + 1));
    return last.empty() ? connection : last;
}

std::vector<std::string> addressList(std::string_view commaSeparated) {
    std::vector<std::string> addresses;
    for (std::size_t start = 0; start <= commaSeparated.size();) {
        const std::size_t end = std::min(commaSeparated.find(',', start), commaSeparated.size());
        if (const auto word = trimmed(commaSeparated.substr(start, end - start)); !word.empty())
            addresses.emplace_back(word);
        // After the last word this passes the size, which ends the loop.
        start = end + 1;
    }
    return addresses;
}

} // namespace morqi::server
