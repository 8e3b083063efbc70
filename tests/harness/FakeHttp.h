#pragma once
// The network as a test scripts it.

#include "platform/Http.h"

#include <map>
#include <memory>

namespace morqi {

/// A request that has no script finds nobody there, unless the real client was switched on.
class FakeHttp final : public Http {
public:
    void send(HttpRequest request, Listener listener) override;
    bool reachable() const override { return onNetwork; }

    // Scripting. A path stands for every address that ends with it, and a later script replaces an earlier.
    /// A reply without a delay is there in the next frame.
    void answer(const std::string& path, HttpReply reply, Seconds delay = {});
    void answer(const std::string& path, std::string body, Seconds delay = {});
    void answerWithStatus(const std::string& path, int status);
    void forget(const std::string& path) { scripts.erase(path); }
    /// Sends whatever has no script through the real client. The game's time stands still until such a
    /// reply has come, so it too is there in the next frame, however busy the machine is.
    void useRealClient(const std::string& caFile = {});

    /// The requests so far whose address ends with `path`.
    std::vector<HttpRequest> sentTo(std::string_view path) const;
    /// Called between frames: hands over the replies that are due.
    void pass(Seconds span);

    bool onNetwork = true;
    std::vector<HttpRequest> sent;

private:
    struct Script {
        HttpReply reply;
        Seconds delay{};
    };

    std::map<std::string, Script> scripts;
    std::vector<std::pair<Script, Listener>> onTheirWay;
    std::unique_ptr<Http> realClient;
    int realRepliesDue = 0;
};

} // namespace morqi
