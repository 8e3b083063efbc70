// The badge file, badges.json.

#include "Target.h"
#include "game/records/AchieveData.h"
#include "server/Lists.h"

namespace morqi {

void tryInput(const std::string& text) {
    constexpr std::size_t kCount = 12;
    const auto badges = parseBadges(text, kCount);
    // Refusing a text is a proper outcome; the promises below bind only what was accepted.
    if (!badges)
        return;
    require(badges->size() == kCount, "every badge has an entry");
    require(parseBadges(serialiseBadges(*badges), kCount) == badges, "saved badges read back the same");

    messages::saveAchieve_ToDB::Request upload;
    fillUpload(upload, *badges);
    // Follows the badges to another device: the upload's lists go through the service's own check,
    // and what it keeps is read as a download.
    const auto kept = server::earnedBadges(upload.flg_list, upload.get_at_list, upload.direction_flg_list);
    require(kept.has_value(), "the service takes the upload");
    const auto downloaded = badgesOfDownload({"", "", kept->numbers, kept->times, kept->presented}, kCount);
    for (std::size_t number = 0; number < kCount; ++number) {
        const AchieveData& badge = (*badges)[number];
        const AchieveData earned{1, badge.GetAt, badge.isOnShow()};
        // A badge whose Flg is not 1 must come back blank, even if the file gave it a time.
        require(downloaded[number] == (badge.Flg == 1 ? earned : AchieveData{}),
                "just the earned badges reach another device");
    }
}

} // namespace morqi
