#include "game/online/ReceivedLocker.h"

#include "game/online/Api.h"

namespace morqi {
namespace {

/// A text of a few megabytes can be shaped so that parsing it takes minutes or gigabytes. A record book is
/// a list of small, flat records, and this looks for no more than that.
bool isShapedLikeABook(std::string_view json) {
    constexpr int kDeepest = 8;
    constexpr int kMostRecords = 20'000;
    constexpr int kMostMembers = 64;
    constexpr int kLongestText = 4096;

    std::vector<int> members{0}; ///< of each list or object that is open
    int opened = 0;
    bool inText = false;
    int textLength = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char letter = json[i];
        if (letter == '"') {
            inText = !inText;
            textLength = 0;
        } else if (inText) {
            i += letter == '\\' ? 1 : 0;
            ++textLength;
        } else if (letter == '{' || letter == '[') {
            members.push_back(0);
            ++opened;
        } else if (letter == '}' || letter == ']') {
            members.pop_back();
        } else if (letter == ':') {
            ++members.back();
        }
        if (members.empty() || std::ssize(members) > kDeepest || opened > kMostRecords ||
            members.back() > kMostMembers || textLength > kLongestText)
            return false;
    }
    return true;
}

} // namespace

std::optional<ReceivedLocker> readLocker(std::string_view resJson) {
    auto contents = messages::fromJson<messages::ReceivingLockers::Response>(resJson);
    if (!contents || contents->researcherName.empty() ||
        !areShort({contents->researcherName, contents->get_gift_list, contents->get_okimono_list}) ||
        !isShapedLikeABook(contents->transfer_json))
        return std::nullopt;
    try {
        auto generations = parseGenerations(contents->transfer_json);
        return ReceivedLocker{std::move(*contents), std::move(generations)};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace morqi
