/*
 * Carries the JSON text of a send to the service and reports the outcome to the callback. A send
 * copies `EndPoint` into its request and then runs on the engine, so it needs neither this object
 * nor its scene again.
 */
#include "game/online/ApiBase.h"

#include "engine/Scene.h"
#include "game/core/Services.h"
#include "game/online/CoroutineHandler.h"
#include "game/online/Fetch.h"

namespace morqi::Web {

ApiBase::ApiBase(Scene& scene, const Platform& platform)
    : settings(platform.settings), sceneLifetime(scene.lifetime()), engine(scene.engine),
      http(platform.http) {}

void ApiBase::post(std::string postData, HttpRequest::Digest digest, Callback callback) {
    HttpRequest request{.url = EndPoint,
                        .body = std::move(postData),
                        .headers = {{"Content-Type", "application/json"}},
                        .longestBody = messages::kLongestMessage,
                        .digest = std::move(digest)};
    CoroutineHandler::StartStaticCoroutine(engine, onSend(http, std::move(request), std::move(callback)));
}

Routine ApiBase::onSend(Http& http, HttpRequest request, Callback callback) {
    HttpReply reply;
    co_await fetch(http, std::move(request), reply);
    Result result;
    // The callback runs on failure too, with the transport's error. The reply's text is not passed
    // on, so the digest must have taken what is needed of it.
    if (reply.succeeded())
        result.Suceeded();
    else
        result.Failed(std::move(reply.error));
    callback(result);
}

} // namespace morqi::Web
