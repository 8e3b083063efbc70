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
    /// whenever a successful reply comes that is a `Response`, however late, and in no other case.
    void call(std::string_view path, std::function<void(const Response&)> onReadableReply) {
        EndPoint = settings.serviceHost + std::string(path);
        request.token = settings.token;
        request.secret_key = settings.secretKey;
        Send(request, [this, listener = std::move(onReadableReply)](const Result& result) {
            if (auto record = result.isSucceeded ? ApiBase::Response<Response>() : std::nullopt) {
                response = std::move(*record);
                listener(response);
            }
        });
    }

    Request request; ///< a field keeps its value from one send to the next
    Response response;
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
