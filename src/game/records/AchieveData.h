#pragma once
// The state of one badge, and the forms in which the badge file and the service keep a list of them.

#include "game/online/Messages.h"
#include "platform/Clock.h"

namespace morqi {

/// The members are named as in the file.
struct AchieveData {
    int Flg = 0;          ///< 1 when earned
    std::string GetAt;    ///< when it was presented; empty until then
    int DirectionFlg = 0; ///< 1 when presented

    bool isNew() const { return Flg == 1 && DirectionFlg == 0; }
    bool isOnShow() const { return Flg == 1 && DirectionFlg == 1; }
    bool operator==(const AchieveData&) const = default;
};

/// The form of `GetAt`: 2026-12-26 16:34:00.
std::string badgeTime(LocalTime time);

/// Exactly `count` badges, however many the text holds; the empty text holds none. Nothing when the text is
/// not a list of badges.
std::optional<std::vector<AchieveData>> parseBadges(std::string_view text, std::size_t count);
std::string serialiseBadges(const std::vector<AchieveData>& badges);

void fillUpload(messages::saveAchieve_ToDB::Request& request, const std::vector<AchieveData>& badges);
/// Exactly `count` badges. What is out of range or no number is ignored.
std::vector<AchieveData> badgesOfDownload(const messages::saveAchieve_ToDB::Response& response,
                                          std::size_t count);

} // namespace morqi
