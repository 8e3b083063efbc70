#pragma once
// One API class for each kind of call to the game service.

#include "game/online/ApiBase.h"
#include "platform/Settings.h"

namespace morqi {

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
