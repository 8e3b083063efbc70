#pragma once
// Who is calling: the address that the limits see, and how much each address holds at once, in connections
// and in bodies that are arriving.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace morqi::server {

/// Used by the event loop's thread alone.
class Callers {
public:
    /// A household or a school behind one router shares one address, and a game may hold a few connections.
    static constexpr int kDefaultConnectionsPerAddress = 256;

    /// Throws when a trusted proxy is not an address.
    Callers(int connectionsPerAddress, const std::vector<std::string>& trustedProxies, std::size_t bodyShare);

    /// In the form in which it is counted: "::ffff:192.0.2.1" is "192.0.2.1". Empty when it is no address.
    static std::string plain(std::string_view address);

    /// Counts a new connection from `address`, unless that address holds its share already. A trusted proxy
    /// carries many players, and is never refused.
    bool enter(const std::string& address);
    /// For each connection that entered, when it closes.
    void leave(const std::string& address);

    /// Whether `bytes` more of bodies from `caller` stay within its share, which keeps one address from
    /// spending the whole budget for bodies while others wait. A trusted proxy's share is its players'.
    bool hasRoomFor(const std::string& caller, std::size_t bytes) const;
    /// Counts `bytes` more, unless that would pass the share.
    bool hold(const std::string& caller, std::size_t bytes);
    /// For what was held, once the body is answered or dropped.
    void release(const std::string& caller, std::size_t bytes);

    /// Whom a request stands for. Only a trusted proxy is believed about the player behind it: the last
    /// address in its X-Forwarded-For, which it added itself. Anyone else may write what they like there.
    std::string standsFor(const std::string& connection, std::string_view forwardedFor) const;

private:
    const int connectionsPerAddress;
    const std::size_t bodyShare;
    std::unordered_set<std::string> trusted;
    std::unordered_map<std::string, int> open;
    std::unordered_map<std::string, std::size_t> arriving; ///< bytes of bodies held for each address
};

/// "A,B" as a list of addresses.
std::vector<std::string> addressList(std::string_view commaSeparated);

} // namespace morqi::server
