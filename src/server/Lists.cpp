/*
 * Edits comma-joined lists by splitting them into entries, changing those and joining them again.
 * Entries are compared as text, and only "1" counts as owned or earned.
 */
#include "server/Lists.h"

#include <algorithm>
#include <vector>

namespace morqi::server {
namespace {

using Entries = std::vector<std::string>;

/// The empty text is a list of one empty entry.
Entries split(std::string_view list) {
    Entries entries(1);
    for (const char character : list) {
        if (character == ',')
            entries.emplace_back();
        else
            entries.back() += character;
    }
    return entries;
}

std::string join(const Entries& entries) {
    std::string list;
    for (const std::string& entry : entries)
        list += entry + ',';
    // Drops the last comma. With no entries, size 0 wraps round to the largest number, and
    // substr() still gives the empty text.
    return list.substr(0, list.size() - 1);
}

void own(Entries& entries, std::size_t number) {
    // max() keeps a longer list from being cut. Owning entry 3 of "0,1" gives "0,1,0,1".
    entries.resize(std::max(entries.size(), number + 1), "0");
    entries[number] = "1";
}

} // namespace

std::string withOwned(std::string_view list, std::size_t number) {
    Entries entries = split(list);
    own(entries, number);
    return join(entries);
}

std::string keepingOwned(std::string_view uploaded, std::string_view held) {
    // Otherwise split() would make one empty entry of it, and a held "0,1" would come back as
    // ",1".
    if (uploaded.empty())
        return std::string(held);
    Entries entries = split(uploaded);
    // A held "0,1,0" turns an upload of "1" into "1,1": the held 0 past the end adds nothing.
    const Entries kept = split(held);
    for (std::size_t number = 0; number < kept.size(); ++number)
        if (kept[number] == "1")
            own(entries, number);
    return join(entries);
}

std::optional<EarnedBadges> earnedBadges(std::string_view flags, std::string_view times,
                                         std::string_view presented) {
    const Entries allFlags = split(flags), allTimes = split(times), allPresented = split(presented);
    // The loop below uses one index for all three lists.
    if (allTimes.size() != allFlags.size() || allPresented.size() != allFlags.size())
        return std::nullopt;

    Entries numbers, earnedTimes, earnedPresented;
    for (std::size_t badge = 0; badge < allFlags.size(); ++badge) {
        if (allFlags[badge] != "1")
            continue;
        numbers.push_back(std::to_string(badge + 1));
        earnedTimes.push_back(allTimes[badge]);
        earnedPresented.push_back(allPresented[badge]);
    }
    return EarnedBadges{join(numbers), join(earnedTimes), join(earnedPresented)};
}

} // namespace morqi::server
