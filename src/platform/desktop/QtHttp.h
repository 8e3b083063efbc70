#pragma once
// The HTTP client of Qt Network.

#include "platform/Http.h"

#include <memory>

namespace morqi {

/// Works on a thread of its own, which the first request starts, so that neither the first frame nor any
/// other waits for the certificates to load.
class QtHttp final : public Http {
public:
    /// `caFile`, unless empty, holds PEM certificates that are trusted beside the system's.
    explicit QtHttp(std::string caFile = {});
    /// Drops the requests in flight; their listeners are not called.
    ~QtHttp() override;

    void send(HttpRequest request, Listener listener) override;
    bool reachable() const override;

private:
    class Worker;

    std::string caFile;
    std::unique_ptr<Worker> worker;
};

} // namespace morqi
