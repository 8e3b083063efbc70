#pragma once
// The client of the game service: sends a record as JSON and reads the one that comes back.

#include "engine/Routine.h"
#include "game/online/Messages.h"

#include <functional>

namespace morqi {

class Engine;
class Http;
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

    ApiBase(Scene& scene, const Platform& platform);

    /// Posts the record to `EndPoint` and returns at once. The request outlives a scene reload, but
    /// `callback` is called only while this object lives.
    template <class T>
    void Send(const T& request, Callback callback) {
        post(messages::toJson(request), std::move(callback));
    }
    /// The last successful reply; nothing if it is not such a record.
    template <class T>
    std::optional<T> Response() const {
        return messages::fromJson<T>(*resJson);
    }

    std::string EndPoint; ///< the full address of the next send

protected:
    const Settings& settings;

private:
    void post(std::string postData, Callback callback);
    static Routine onSend(Http& http, std::string url, std::string postData,
                          std::weak_ptr<std::string> resJson, Callback callback);

    Engine& engine;
    Http& http;
    /// The body of the last successful reply. A request in flight holds it weakly.
    std::shared_ptr<std::string> resJson = std::make_shared<std::string>();
};

} // namespace Web

} // namespace morqi
