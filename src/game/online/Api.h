#pragma once
// One API class for each kind of call to the game service.

#include "game/online/ApiBase.h"
#include "platform/Settings.h"

#include <algorithm>

namespace morqi {

/// Keys, names and lists from the service are saved and shown at every start, so a reply is taken only if
/// they are of a believable length.
inline bool areShort(std::initializer_list<std::string_view> texts) {
    constexpr std::size_t kLongest = 4096;
    return std::ranges::all_of(texts, [](std::string_view text) { return text.size() <= kLongest; });
}

/// A component keeps one as a member: `LockerApi::CreateLockers apiCreateLockers{scene, services};`.
template <class Call>
class Api : public Web::ApiBase {
public:
    using Request = typename Call::Request;
    using Response = typename Call::Response;

    using ApiBase::ApiBase;

    /// Sends `request`, with the credential pair, to a path of the service host. `onReadableReply` is called
    /// with whatever `read` makes of a successful reply, however late it comes, unless the scene has gone.
    template <class Listener, class Record = Response>
    void call(std::string_view path, Listener onReadableReply, Reader<Record> read = ApiBase::Response) {
        const auto whileInScene = [scene = sceneLifetime, onReadableReply](Record record) {
            if (!scene.expired())
                onReadableReply(std::move(record));
        };
        callBeyondScene(path, whileInScene, read);
    }

    /// The same for a reply that must not be lost with the scene. The listener may touch no component.
    template <class Listener, class Record = Response>
    void callBeyondScene(std::string_view path, Listener onReadableReply,
                         Reader<Record> read = ApiBase::Response) {
        EndPoint = settings.serviceHost + std::string(path);
        request.token = settings.token;
        request.secret_key = settings.secretKey;
        const auto response = std::make_shared<std::optional<Record>>();
        Send(
            request, [response, read](std::string_view resJson) { *response = read(resJson); },
            [response, onReadableReply](const Result& result) {
                if (result.isSucceeded && *response)
                    onReadableReply(std::move(**response));
            });
    }

    Request request; ///< a field keeps its value from one send to the next
};

namespace LockerApi {
using CreateLockers = Api<messages::CreateLockers>;
using UpdateLockers = Api<messages::UpdateLockers>;
using ReceivingLockers = Api<messages::ReceivingLockers>;
using confirmTicketPossessions = Api<messages::confirmTicketPossessions>;
} // namespace LockerApi

namespace AchieveApi {
using saveAchieve_ToDB = Api<messages::saveAchieve_ToDB>;
} // namespace AchieveApi

} // namespace morqi
