#pragma once
// The front desk: answers the game's eight calls, and the mystery-code page's one.

#include "server/GuessLimit.h"
#include "server/Lockers.h"
#include "server/Reply.h"
#include "server/Secrets.h"

#include <map>

namespace morqi::server {

/// Safe to share between threads.
class Service {
public:
    /// A class of pupils behind one address may make their lockers at once. After that an address makes one
    /// in each kCreationEvery, so that no one fills the disk with them.
    static constexpr int kFreeCreations = 40;
    static constexpr std::chrono::seconds kCreationEvery{60};

    struct Call {
        std::string address; ///< where it came from
        std::string body;
    };

    Service(Lockers& lockers, Credentials credentials);

    static bool answers(const std::string& path);
    /// `path` must be one that it answers.
    Reply answer(const std::string& path, const Call& call);

private:
    Reply createLocker(const Call& call);
    Reply uploadLocker(const Call& call);
    Reply receiveLocker(const Call& call);
    Reply checkGifts(const Call& call);
    Reply countTickets(const Call& call);
    Reply useTicket(const Call& call);
    Reply uploadBadges(const Call& call);
    Reply downloadBadges(const Call& call);
    Reply redeemCode(const Call& call);

    Reply showLocker(const Call& call, Lockers::Record record);
    template <class Request>
    Request admit(const Call& call) const;
    template <class Operation>
    auto tryKey(const Call& call, const std::string& typed, Operation operation);

    static const std::map<std::string, Reply (Service::*)(const Call&)> kEndpoints;

    Lockers& lockers;
    const Credentials credentials;
    GuessLimit guesses;
    Allowance creations{kFreeCreations, kCreationEvery};
};

} // namespace morqi::server
