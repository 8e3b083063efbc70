/*
 * Probes one address after another until a reply succeeds, and hands the verdict to a callback,
 * which for the component sets the static flag. A check that runs to its end reports exactly once.
 * The component's loop repeats the check with a pause in between.
 */
#include "game/online/CheckInternet.h"

#include "game/core/Wording.h"
#include "game/online/Fetch.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace morqi {
namespace {

constexpr std::chrono::seconds kTimeOut = 2s;
constexpr Seconds kPause = 1s;

// Configured probe addresses replace the two hosts entirely. Blank hosts are dropped, and with
// none left the check reports false without sending anything.
std::vector<std::string> targetsOf(const Settings& settings) {
    if (!settings.probeAddresses.empty())
        return settings.probeAddresses;
    std::vector hosts{settings.serviceHost, settings.webHost};
    std::erase(hosts, "");
    return hosts;
}

// The numeric value is the index, so the names must stand in the enum's order. `at` throws for a
// value past the fourth name.
std::string_view nameOf(HttpReply::Result result) {
    constexpr std::array kNames{"Success", "ConnectionError", "ProtocolError", "DataProcessingError"};
    return kNames.at(static_cast<std::size_t>(result));
}

} // namespace

Routine InternetAccessChecker::Check(const Platform& platform, std::function<void(bool)> callback,
                                     std::chrono::seconds timeOut) {
    if (!platform.http.reachable()) {
        console::info("インターネット接続確認失敗、回線に繋がっていません");
        callback(false);
        co_return;
    }
    for (const std::string& address : targetsOf(platform.settings)) {
        // Timeouts add up: two silent hosts at 2 seconds each delay the false verdict by about 4
        // seconds.
        const HttpRequest request{.url = address, .timeOut = timeOut, .keepsBody = false};
        HttpReply reply;
        co_await fetch(platform.http, request, reply);
        if (reply.succeeded()) {
            callback(true);
            co_return;
        }
        console::info(filled("インターネット接続確認失敗 {0} : result {1} : error {2}",
                             {address, nameOf(reply.result), reply.error}));
    }
    callback(false);
}

Routine CheckInternet::CheckCoroutine() {
    for (;;) {
        // Waiting for the probe to end keeps the loop's own probes from overlapping.
        co_await probe();
        co_await realTime(kPause);
    }
}

Routine CheckInternet::probe() const {
    return InternetAccessChecker::Check(services, FinishedCheckInternetAccess, kTimeOut);
}

} // namespace morqi
