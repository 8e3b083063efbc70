#include "game/online/ApiBase.h"

#include "engine/Scene.h"
#include "game/core/Services.h"
#include "game/online/CoroutineHandler.h"
#include "game/online/Fetch.h"

namespace morqi::Web {

ApiBase::ApiBase(Scene& scene, const Platform& platform)
    : settings(platform.settings), engine(scene.engine), http(platform.http) {}

void ApiBase::post(std::string postData, Callback callback) {
    CoroutineHandler::StartStaticCoroutine(
        engine, onSend(http, EndPoint, std::move(postData), resJson, std::move(callback)));
}

Routine ApiBase::onSend(Http& http, std::string url, std::string postData, std::weak_ptr<std::string> resJson,
                        Callback callback) {
    HttpRequest request{
        .url = std::move(url), .body = std::move(postData), .longestBody = messages::kLongestMessage};
    request.headers.emplace_back("Content-Type", "application/json");
    HttpReply reply;
    co_await fetch(http, std::move(request), reply);

    const auto lastBody = resJson.lock();
    if (!lastBody)
        co_return;
    Result result;
    if (reply.succeeded()) {
        *lastBody = std::move(reply.body);
        result.Suceeded();
    } else {
        result.Failed(std::move(reply.error));
    }
    callback(result);
}

} // namespace morqi::Web
