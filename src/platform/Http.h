#pragma once
// The HTTP client.

#include "platform/Clock.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace morqi {

struct HttpRequest {
    using Digest = std::function<void(std::string_view body)>;

    std::string url;
    /// With a body the request is a POST, and without one a GET.
    std::optional<std::string> body;
    std::vector<std::pair<std::string, std::string>> headers;
    /// For the whole request. With none, only a connection that has long been silent is given up.
    Seconds timeOut{};
    /// A reply with a longer body fails.
    std::size_t longestBody = 8 << 20;
    bool keepsBody = true;
    /// For work on a long reply that would hold up a frame. It gets the body of a successful one, on another
    /// thread, and has finished when the listener is called.
    Digest digest;
};

struct HttpReply {
    enum class Result {
        Success,
        ConnectionError,     ///< no whole answer came, or the address is not one that we talk to
        ProtocolError,       ///< the answer has an error status
        DataProcessingError, ///< the answer is too long
    };

    Result result = Result::ConnectionError;
    int status = 0;
    std::string body;  ///< empty unless the request succeeded
    std::string error; ///< empty if it did

    bool succeeded() const { return result == Result::Success; }
};

/// Speaks HTTPS to hosts whose certificate it can verify, and plain HTTP to this machine alone.
class Http {
public:
    using Listener = std::function<void(HttpReply)>;

    virtual ~Http() = default;

    /// Returns at once. `listener` is called once, on the main thread and between frames.
    virtual void send(HttpRequest request, Listener listener) = 0;
    /// Whether the device is on any network at all.
    virtual bool reachable() const = 0;
};

} // namespace morqi
