/*
 * Fills and shows the badge pages and exchanges the badge list with the service. The badge states
 * themselves belong to AchieveJsonController, which also writes them to the file after a grant, a
 * presentation or an applied download. Presenting a badge and closing its page alternate with
 * AchievementRule, which then searches for the next new one. A download takes two steps:
 * GetAchievementJSON_DB puts the result aside, and applyDownloadedBadges puts it into use.
 */
#include "game/records/AchieveController.h"

#include "game/core/Numbers.h"
#include "game/records/AchieveJsonController.h"
#include "game/records/AchievementRule.h"

namespace morqi {
namespace {

constexpr Seconds kReplyWait = 2s;

} // namespace

AchieveController::BadgePage::BadgePage(Scene& scene, std::string_view panelName, const std::string& name)
    : panel(scene, panelName), image(scene, name + "Image"), title(scene, name + "Title"),
      description(scene, name + "Description") {}

void AchieveController::BadgePage::fill(const Achievement& badge, const AchievementReward& picture,
                                        Language language) const {
    image.setSprite(picture.RewardSprite);
    title.setText(badge.Title[language]);
    description.setText(badge.Description[language]);
}

AchieveController::AchieveController(Scene& scene, const Services& services)
    : GameComponent(scene, services) {
    // ShowAchievement indexes both lists by the rows of the reward table, so they need its length.
    const int pictures = static_cast<int>(AchievementRewardList.size());
    achievementRewardImageList = scene.list<Image>("achievementRewardImageList", pictures);
    achievementRewardObjList = scene.list<SceneObject>("achievementRewardObjList", pictures);
}

void AchieveController::StartMethod_AchieveController() {
    ContentsLocalize();
    _AchieveJsonController->loadOrCreate();
}

void AchieveController::ContentsLocalize() {
    achievementDetailPnaelTitle.setText(text("badges.title"));
    achievementDetailButtonTitle.setText(text("badges.submit"));
    achievementLoadingTitle.setText(text("badges.compiling"));
    achievementLoadingErrTitle.setText(text("badges.nothing"));
}

void AchieveController::GetAchievement(int jsonID) {
    // The two false flags leave the date and the presented mark alone, so granting a badge twice
    // does not present it twice.
    _AchieveJsonController->ChangeFlgJsonData(jsonID, 1, false, false);
}

void AchieveController::AchievementDirection(int jsonID) {
    const Achievement& badge = AchievementList.at(jsonID);
    newBadge.fill(badge, AchievementRewardList.at(badge.RewardID), language());
    // Marked as presented before the page opens, so the check that follows its closing no longer
    // finds this badge new.
    _AchieveJsonController->ChangeFlgJsonData(jsonID, 1, true, true);
    newBadge.panel.show();
}

void AchieveController::CloseAchievePanel() {
    newBadge.panel.hide();
    // checkingGenre still names the genre that found this badge, so others of the same genre get
    // their turn first.
    _AchievementRule->ReCheckAchieve(_AchievementRule->checkingGenre);
}

void AchieveController::ShowAchievement() {
    const std::vector<AchieveData>& badges = _AchieveJsonController->badges;
    for (std::size_t row = 0; row < AchievementRewardList.size(); ++row) {
        const AchievementReward& picture = AchievementRewardList[row];
        achievementRewardImageList[row].setSprite(picture.RewardSprite);
        achievementRewardObjList[row].setShown(row < badges.size() && badges.at(picture.ID).isOnShow());
    }
    achievementRewardPanel.show();
}

void AchieveController::ShowDetailAchievement(int index) {
    detail.fill(AchievementList.at(index), AchievementRewardList.at(index), language());
    detail.panel.show();
}

void AchieveController::SaveDB_void() {
    // Set for each upload, because a download leaves another locker's key in the same request.
    apiSaveAchieve_ToDB.request.researcher_id = store.get(key::transferCode);
    fillUpload(apiSaveAchieve_ToDB.request, _AchieveJsonController->badges);
    // Nothing depends on the reply: the next upload carries every badge again.
    apiSaveAchieve_ToDB.call(messages::path::uploadBadges, [](const auto&) {});
}

Routine AchieveController::GetAchievementJSON_DB(std::string lockerKey) {
    using Response = messages::saveAchieve_ToDB::Response;
    isFinish_getJSON = false;
    downloaded.reset();

    // Each download has its own place for the reply, so that a late one is never taken for the next locker's.
    const auto reply = std::make_shared<std::optional<Response>>();
    apiSaveAchieve_ToDB.request.researcher_id = std::move(lockerKey);
    apiSaveAchieve_ToDB.call(messages::path::downloadBadges,
                             [reply](const Response& response) { *reply = response; });
    // The full two seconds pass even when the reply comes sooner. The callback shares ownership of
    // the reply's place, so a late answer still has somewhere to go.
    co_await scaledTime(kReplyWait);

    const std::optional<int> code = *reply ? wholeNumber((*reply)->error_code) : std::nullopt;
    // Any numeric code counts as finished, but only Ok yields badges.
    isFinish_getJSON = code.has_value();
    if (code == static_cast<int>(messages::BadgeCode::Ok))
        downloaded = badgesOfDownload(**reply, AchievementList.size());
}

void AchieveController::applyDownloadedBadges() {
    if (!downloaded)
        return;
    // Taking the list out makes a second call do nothing. The whole list is replaced, so a badge
    // that the download lacks ends up unearned.
    _AchieveJsonController->badges = *std::exchange(downloaded, std::nullopt);
    _AchieveJsonController->UpdateLockerJson();
}

} // namespace morqi
