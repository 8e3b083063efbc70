#pragma once
// The client of the game service: sends a record as JSON and reads the one that comes back.

#include "engine/Routine.h"
#include "game/online/Messages.h"
#include "platform/Http.h"

namespace morqi {

class Engine;
class Scene;
struct Platform;
struct Settings;

namespace Web {

class ApiBase {
public:
    struct Result {
        bool isSucceeded = false;
        std::string error; ///< the transport's text

        void Suceeded() { *this = {true, {}}; }
        void Failed(std::string text) { *this = {false, std::move(text)}; }
    };
    using Callback = std::function<void(const Result&)>;
    /// Makes a record of a reply's text, or nothing. It runs off the main thread and must not throw.
    template <class T>
    using Reader = std::optional<T> (*)(std::string_view resJson);

    ApiBase(Scene& scene, const Platform& platform);

    /// Posts the record to `EndPoint` and returns at once. A successful reply goes through `digest` before
    /// `callback` hears of it. The request outlives a scene reload.
    template <class T>
    // NOLINTNEXTLINE(performance-unnecessary-value-param): it overlooks a move in a template
    void Send(const T& request, HttpRequest::Digest digest, Callback callback) {
        post(messages::toJson(request), std::move(digest), std::move(callback));
    }
    /// The usual `Reader`.
    template <class T>
    static std::optional<T> Response(std::string_view resJson) {
        return messages::fromJson<T>(resJson);
    }

    std::string EndPoint; ///< the full address of the next send

protected:
    const Settings& settings;
    const std::weak_ptr<void> sceneLifetime;

private:
    void post(std::string postData, HttpRequest::Digest digest, Callback callback);
    static Routine onSend(Http& http, HttpRequest request, Callback callback);

    Engine& engine;
    Http& http;
};

} // namespace Web

} // namespace morqi
