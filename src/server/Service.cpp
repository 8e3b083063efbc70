#include "server/Service.h"

#include "game/online/Messages.h"

#include <array>
#include <utility>

namespace morqi::server {
namespace {

using namespace messages;

/// In bytes, for a key, a code or a list: every text but the record.
constexpr std::size_t kLongestShortText = 4096;

/// What the mystery-code page sends. A browser has no credential pair: the key is its pass.
struct CodeRequest {
    std::string id, code;

    Members members() { return {{"id", &id}, {"code", &code}}; }
};

struct CodeResponse {
    std::string result;
    int number = 0;

    Members members() { return {{"result", &result}, {"number", &number}}; }
};

/// An upload that left a member out would wipe what the locker holds, so it must be complete.
template <class Request>
constexpr Absent kAbsentMember = Absent::IsEmpty;
template <>
constexpr Absent kAbsentMember<UpdateLockers::Request> = Absent::IsAnError;

/// Ends a call early, before it has changed anything.
struct Refusal {
    Status status;
};

void require(bool condition, Status otherwise) {
    if (!condition)
        throw Refusal{otherwise};
}

template <class... Texts>
void requireShort(const Texts&... texts) {
    require(((texts.size() <= kLongestShortText) && ...), Status::TooLarge);
}

template <class Response>
Reply ok(Response response) {
    return {Status::Ok, toJson(std::move(response))};
}

std::string decimal(auto code) {
    return std::to_string(static_cast<int>(code));
}

Reply uploadReply(LockerCode code, const std::string& key = "") {
    return ok(UpdateLockers::Response{key, decimal(code)});
}

Reply ticketReply(TicketCode code, int left = 0) {
    return ok(confirmTicketPossessions::Response{left, static_cast<int>(code)});
}

Reply badgeReply(BadgeCode code, const EarnedBadges& badges = {}) {
    return ok(saveAchieve_ToDB::Response{decimal(code), "", badges.numbers, badges.times, badges.presented});
}

/// Measured as the game measures it.
bool isFitName(std::string_view name) {
    const int length = utf16Length(name);
    return length > 0 && length <= kLongestName;
}

/// The word by which the mystery-code page picks what to show.
std::string resultWord(const Lockers::Redemption& redemption) {
    constexpr std::array kPrizes{"gift", "ornament", "tickets"};
    using enum Lockers::Redemption::Outcome;
    switch (redemption.outcome) {
    case Redeemed:
        return kPrizes.at(static_cast<std::size_t>(redemption.prize.kind));
    case AlreadyRedeemed:
        return "used";
    case NoSuchCode:
        return "no-code";
    case NoSuchLocker:
        break;
    }
    return "no-locker";
}

} // namespace

const decltype(Service::kEndpoints) Service::kEndpoints{
    {path::createLocker, &Service::createLocker},   {path::uploadLocker, &Service::uploadLocker},
    {path::receiveLocker, &Service::receiveLocker}, {path::checkGifts, &Service::checkGifts},
    {path::countTickets, &Service::countTickets},   {path::useTicket, &Service::useTicket},
    {path::uploadBadges, &Service::uploadBadges},   {path::downloadBadges, &Service::downloadBadges},
    {"/kagirocode/redeem", &Service::redeemCode},
};

Service::Service(Lockers& lockers, Credentials credentials)
    : lockers(lockers), credentials(std::move(credentials)) {}

bool Service::answers(const std::string& path) {
    return kEndpoints.contains(path);
}

Reply Service::answer(const std::string& path, const Call& call) {
    try {
        return (this->*kEndpoints.at(path))(call);
    } catch (const Refusal& refusal) {
        return {refusal.status};
    }
}

/// The call's request, if it is well formed and carries our credential pair.
template <class Request>
Request Service::admit(const Call& call) const {
    auto request = fromJson<Request>(call.body, kAbsentMember<Request>);
    require(request.has_value(), Status::BadRequest);
    require(credentials.admit(request->token, request->secret_key), Status::Forbidden);
    return std::move(*request);
}

/// Runs an operation of the locker room on a typed key, and counts a key that opens nothing. An address at
/// its limit is refused the right key too, or the refusals would tell it which keys are wrong.
template <class Operation>
auto Service::tryKey(const Call& call, const std::string& typed, Operation operation) {
    requireShort(typed);
    require(guesses.allows(call.address), Status::TooManyRequests);
    auto result = operation(tidyKey(typed));
    // A player with no locker yet asks for tickets with the empty key, which is no guess.
    if (!result && !typed.empty())
        guesses.countWrongGuess(call.address);
    return result;
}

Reply Service::createLocker(const Call& call) {
    const auto request = admit<CreateLockers::Request>(call);
    if (!isFitName(request.name))
        return ok(CreateLockers::Response{"", decimal(LockerCode::Refused)});
    require(creations.take(call.address), Status::Unavailable);
    return ok(
        CreateLockers::Response{lockers.create(request.name, request.is_wabi), decimal(LockerCode::Ok)});
}

Reply Service::uploadLocker(const Call& call) {
    auto request = admit<UpdateLockers::Request>(call);
    requireShort(request.getGiftList, request.getOkimonoList);
    if (!isFitName(request.name) || !guesses.allows(call.address))
        return uploadReply(LockerCode::Refused);
    const Belongings belongings{request.name,           request.MP,
                                request.is_wabi,        request.getGiftList,
                                request.getOkimonoList, std::move(request.transfer_json)};
    if (!tryKey(call, request.researcher_id, [&](auto key) { return lockers.put(key, belongings); }))
        return uploadReply(LockerCode::NoSuchLocker);
    return uploadReply(LockerCode::Ok, tidyKey(request.researcher_id));
}

Reply Service::receiveLocker(const Call& call) {
    return showLocker(call, Lockers::Record::Included);
}

Reply Service::checkGifts(const Call& call) {
    return showLocker(call, Lockers::Record::LeftOut);
}

Reply Service::showLocker(const Call& call, Lockers::Record record) {
    const auto request = admit<KeyRequest>(call);
    Belongings held = tryKey(call, request.researcher_id, [&](auto key) {
                          return lockers.look(key, record);
                      }).value_or(Belongings{});
    return ok(ReceivingLockers::Response{held.gifts, held.ornaments, held.name, std::move(held.record),
                                         held.wabi, held.points});
}

Reply Service::countTickets(const Call& call) {
    const auto request = admit<KeyRequest>(call);
    if (!guesses.allows(call.address))
        return ticketReply(TicketCode::Refused);
    const auto held = tryKey(call, request.researcher_id, [&](auto key) { return lockers.tickets(key); });
    return held ? ticketReply(TicketCode::Ok, *held) : ticketReply(TicketCode::NoSuchLocker);
}

Reply Service::useTicket(const Call& call) {
    const auto request = admit<KeyRequest>(call);
    if (!guesses.allows(call.address))
        return ticketReply(TicketCode::Refused);
    const auto held = tryKey(call, request.researcher_id, [&](auto key) { return lockers.spendTicket(key); });
    if (!held)
        return ticketReply(TicketCode::NoSuchLocker);
    return *held > 0 ? ticketReply(TicketCode::Ok, *held - 1) : ticketReply(TicketCode::NoneLeft);
}

Reply Service::uploadBadges(const Call& call) {
    const auto request = admit<saveAchieve_ToDB::Request>(call);
    requireShort(request.flg_list, request.get_at_list, request.direction_flg_list);
    const auto badges = earnedBadges(request.flg_list, request.get_at_list, request.direction_flg_list);
    require(badges && !request.flg_list.empty(), Status::BadRequest);
    const bool kept =
        tryKey(call, request.researcher_id, [&](auto key) { return lockers.putBadges(key, *badges); });
    return badgeReply(kept ? BadgeCode::Ok : BadgeCode::NoSuchLocker);
}

Reply Service::downloadBadges(const Call& call) {
    const auto request = admit<KeyRequest>(call);
    const auto badges = tryKey(call, request.researcher_id, [&](auto key) { return lockers.badges(key); });
    if (!badges)
        return badgeReply(BadgeCode::NoSuchLocker);
    // Every player has the first badge, so none at all means that their upload never came. An empty list
    // would wipe the badges of the device that asks.
    return badgeReply(badges->numbers.empty() ? BadgeCode::NoneStored : BadgeCode::Ok, *badges);
}

Reply Service::redeemCode(const Call& call) {
    const auto request = fromJson<CodeRequest>(call.body, Absent::IsAnError);
    require(request.has_value(), Status::BadRequest);
    requireShort(request->id, request->code);
    require(guesses.allows(call.address), Status::TooManyRequests);

    using enum Lockers::Redemption::Outcome;
    const auto redemption = lockers.redeem(tidyKey(request->id), tidyCode(request->code));
    if (redemption.outcome == NoSuchLocker || redemption.outcome == NoSuchCode)
        guesses.countWrongGuess(call.address);
    return ok(CodeResponse{resultWord(redemption), redemption.prize.number});
}

} // namespace morqi::server
