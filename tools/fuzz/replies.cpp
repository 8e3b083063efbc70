// The service's replies. Each text is read as every kind of reply.

#include "Target.h"
#include "game/online/ReceivedLocker.h"
#include "game/records/AchieveData.h"

namespace morqi {
namespace {

using namespace messages;

// Reads the text leniently, then reads its own output strictly. The second pass fails if toJson
// leaves out a field that the reader expects. Comparing the JSON texts spares the reply types an
// equality operator.
template <class Call>
auto readReply(const std::string& text) {
    using Response = typename Call::Response;
    const auto reply = fromJson<Response>(text);
    if (reply) {
        const auto again = fromJson<Response>(toJson(*reply), Absent::IsAnError);
        require(again && toJson(*again) == toJson(*reply), "a reply reads back the same");
    }
    return reply;
}

} // namespace

void tryInput(const std::string& text) {
    readReply<CreateLockers>(text);
    readReply<UpdateLockers>(text);
    readReply<ReceivingLockers>(text);
    readReply<confirmTicketPossessions>(text);

    // The received book has to survive the same saving and reading as a local one, or a transfer
    // could leave records that no longer load.
    if (const auto locker = readLocker(text))
        require(parseGenerations(serialiseGenerations(locker->generations)) == locker->generations,
                "a received book can be saved and read");

    constexpr std::size_t kBadges = 12;
    // The reply's lists come from outside and may not match the 12 badges.
    if (const auto reply = readReply<saveAchieve_ToDB>(text))
        require(parseBadges(serialiseBadges(badgesOfDownload(*reply, kBadges)), kBadges).has_value(),
                "downloaded badges can be saved and read");
}

} // namespace morqi
