#pragma once
// The research badges as the player and the locker see them: the three pages, and the copy on the service.

#include "game/core/GameComponent.h"
#include "game/online/Api.h"
#include "game/records/AchieveData.h"

namespace morqi {

class AchieveJsonController;
class AchievementRule;

class AchieveController : public GameComponent {
public:
    AchieveController(Scene& scene, const Services& services);

    void StartMethod_AchieveController();
    /// Grants a badge silently. It is presented when the player next submits the research.
    void GetAchievement(int jsonID);

    // The pages.
    /// Presents a new badge. A "direction" is a presentation.
    void AchievementDirection(int jsonID);
    /// Closes the presentation, and lets the check go on to the next badge.
    void CloseAchievePanel();
    /// The list, in which the presented badges can be seen.
    void ShowAchievement();
    void ShowDetailAchievement(int index);

    // The copy on the service.
    /// Uploads the badges to this device's locker.
    void SaveDB_void();
    /// Asks for the badges of a locker and waits two seconds. It changes no badge.
    Routine GetAchievementJSON_DB(std::string lockerKey);
    /// Replaces the badges with those that the last download brought. If it brought none, they stay.
    void applyDownloadedBadges();

    bool isFinish_getJSON = false; ///< a sound reply to the last download came in time, whatever its code
    SceneObject achievementRewardPanel{scene, "achievementRewardPanel"}; ///< the list

private:
    /// A page about one badge, with the objects NAMEImage, NAMETitle and NAMEDescription.
    struct BadgePage {
        BadgePage(Scene& scene, std::string_view panelName, const std::string& name);
        void fill(const Achievement& badge, const AchievementReward& picture, Language language) const;

        SceneObject panel;
        Image image;
        Text title;
        Text description;
    };

    void ContentsLocalize();

    Peer<AchieveJsonController> _AchieveJsonController{scene};
    Peer<AchievementRule> _AchievementRule{scene};

    const std::vector<Achievement>& AchievementList = tables.achievements.AchievementList;
    const std::vector<AchievementReward>& AchievementRewardList =
        tables.achievementRewards.AchievementRewardList;

    BadgePage newBadge{scene, "achievementPanel", "achievement"};
    BadgePage detail{scene, "detailAchievementRewardPanel", "achievementDetail"};
    std::vector<Image> achievementRewardImageList;
    std::vector<SceneObject> achievementRewardObjList;
    Text achievementDetailPnaelTitle{scene, "achievementDetailPnaelTitle"};   ///< of the list
    Text achievementDetailButtonTitle{scene, "achievementDetailButtonTitle"}; ///< of the submit button
    Text achievementLoadingTitle{scene, "achievementLoadingTitle"};
    Text achievementLoadingErrTitle{scene, "achievementLoadingErrTitle"};

    AchieveApi::saveAchieve_ToDB apiSaveAchieve_ToDB{scene, services};
    std::optional<std::vector<AchieveData>> downloaded;
};

} // namespace morqi
