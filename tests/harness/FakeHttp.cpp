/*
 * Answers each request from a script, else through the real client, else with a refused
 * connection. `send` settles a scripted reply at once but only queues it; `pass` counts its delay
 * down and then calls the listener. Real replies skip the queue and are counted instead, so that
 * `pass` can wait for them.
 */
#include "harness/FakeHttp.h"

#include "platform/desktop/QtHttp.h"

#include <QCoreApplication>

#include <algorithm>

namespace morqi {

void FakeHttp::send(HttpRequest request, Listener listener) {
    sent.push_back(request);
    // The map is sorted, so where several paths fit one address the first in order wins: `a/list`
    // before `list`.
    const auto found =
        std::ranges::find_if(scripts, [&](const auto& entry) { return request.url.ends_with(entry.first); });
    if (found != scripts.end()) {
        // A copy, as the changes below are for this request and must not reach the script.
        Script script = found->second;
        if (script.reply.body.size() > request.longestBody)
            script.reply = {.result = HttpReply::Result::DataProcessingError,
                            .error = "The reply is too long"};
        // Zero means no limit. A delay of 10 s under a limit of 5 s becomes a failure after 5 s,
        // whatever the body was.
        if (request.timeOut > Seconds::zero() && script.delay > request.timeOut)
            script = {{.error = "Request timeout"}, request.timeOut};
        if (request.digest && script.reply.succeeded())
            request.digest(script.reply.body);
        onTheirWay.emplace_back(std::move(script), std::move(listener));
    } else if (realClient) {
        ++realRepliesDue;
        realClient->send(std::move(request), [this, listener = std::move(listener)](HttpReply reply) {
            --realRepliesDue;
            listener(std::move(reply));
        });
    } else {
        onTheirWay.emplace_back(Script{{.error = "Connection refused"}}, std::move(listener));
    }
}

void FakeHttp::answer(const std::string& path, HttpReply reply, Seconds delay) {
    scripts[path] = {std::move(reply), delay};
}

void FakeHttp::answer(const std::string& path, std::string body, Seconds delay) {
    answer(path, {HttpReply::Result::Success, 200, std::move(body)}, delay);
}

void FakeHttp::answerWithStatus(const std::string& path, int status) {
    answer(path, {HttpReply::Result::ProtocolError, status, {}, "HTTP status " + std::to_string(status)});
}

void FakeHttp::useRealClient(const std::string& caFile) {
    realRepliesDue = 0;
    realClient = std::make_unique<QtHttp>(caFile);
}

std::vector<HttpRequest> FakeHttp::sentTo(std::string_view path) const {
    std::vector<HttpRequest> requests;
    std::ranges::copy_if(sent, std::back_inserter(requests),
                         [path](const HttpRequest& request) { return request.url.ends_with(path); });
    return requests;
}

void FakeHttp::pass(Seconds span) {
    while (realRepliesDue > 0)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    // Emptied first, because a listener may send again: the new request joins the queue for the
    // next call, untouched by this span. A delay of 0.25 s under spans of 0.1 s is over at the
    // third.
    for (auto& [script, listener] : std::exchange(onTheirWay, {})) {
        if ((script.delay -= span) <= Seconds::zero())
            listener(std::move(script.reply));
        else
            onTheirWay.emplace_back(std::move(script), std::move(listener));
    }
}

} // namespace morqi
