#pragma once
// The comma-joined lists in which gifts, ornaments and badges travel.

#include <optional>
#include <string>
#include <string_view>

namespace morqi::server {

/// An ownership list such as "0,1,0" with entry `number` owned. It grows no more than it must, because the
/// game announces a parcel whenever the list that it gets differs from the one that it sent.
std::string withOwned(std::string_view list, std::size_t number);
/// The uploaded ownership list, plus all that the locker already holds.
std::string keepingOwned(std::string_view uploaded, std::string_view held);

/// Three lists with one entry for each earned badge.
struct EarnedBadges {
    std::string numbers; ///< counted from 1
    std::string times;
    std::string presented;
};

/// Picks the earned badges from lists that have an entry for every badge. Nothing if their lengths differ.
std::optional<EarnedBadges> earnedBadges(std::string_view flags, std::string_view times,
                                         std::string_view presented);

} // namespace morqi::server
