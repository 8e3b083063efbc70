#include "game/online/RewardAdController.h"

#include "game/notice/LocalNotificationManager.h"
#include "game/ui/PanelButton.h"
#include "platform/AdService.h"
#include "platform/Audio.h"
#include "platform/Device.h"

namespace morqi {

RewardAdController::RewardAdController(Scene& scene, const Services& services, AdService& ads)
    : GameComponent(scene, services), ads(ads) {}

void RewardAdController::onSceneLoad() {
    if (store.get(key::isRefreshReward) == 1) {
        AfterReloadingScene = true;
        store.save(key::isRefreshReward, 0);
    }
    // A reloaded scene listens too, or it could not tell a watched video from one that was closed early.
    setAppKey();
    listenToService();
    SwitchingButtons(ADD_STATE::INITIALIZE);
    // The reload may have cut a video short.
    setSoundOn(true);
}

void RewardAdController::setAppKey() {
    appKey = AdConfig(services.settings).appKey(services.settings.adTestMode);
}

void RewardAdController::listenToService() {
    subscriptions = {
        ads.rewardedVideo.opened.subscribe([this] { RewardedVideoOnAdOpenedEvent(); }),
        ads.rewardedVideo.rewarded.subscribe([this] { RewardedVideoOnAdRewardedEvent(); }),
        ads.rewardedVideo.closed.subscribe([this] { RewardedVideoOnAdClosedEvent(); }),
        // A video that breaks down has ended all the same.
        ads.rewardedVideo.showFailed.subscribe([this] { RewardedVideoOnAdClosedEvent(); }),
        services.device.pauseChanged.subscribe([this](bool paused) { ads.setAppPaused(paused); }),
    };
}

void RewardAdController::StartMethod_RewardAd() {
    ads.setAppPaused(true);
    initAdService();
    ads.loadBanner(AdService::BannerSize::Standard, AdService::BannerPosition::Bottom, "DefaultBanner");
}

void RewardAdController::initAdService() {
    const bool isRefresh = store.get(key::isRefreshReward) == 1;
    if (isRefresh)
        store.save(key::isRefreshReward, 0);
    ads.trackNetworkState(true);
    ads.initialise(appKey);
    if (isRefresh) {
        ads.loadRewardedVideo();
        ads.setAppPaused(true);
    }
}

void RewardAdController::fixedUpdate() {
    SwitchingButtons(ads.isRewardedVideoAvailable() ? ADD_STATE::LOADED : ADD_STATE::READY);
}

void RewardAdController::SwitchingButtons(ADD_STATE state) {
    for (const SceneObject& cover : covers)
        cover.setShown(state != ADD_STATE::LOADED);
}

// Asking for a video

void RewardAdController::changeReward(Reward rewardNum) {
    setSoundOn(false);
    store.save(key::RewardTypeID, static_cast<int>(rewardNum));
}

void RewardAdController::OnAdButtonClick() {
    setSoundOn(false);
    ads.validateIntegration();
    if (ads.isRewardedVideoAvailable())
        ads.showRewardedVideo("DefaultRewardedVideo");
    else if (!isAdvisible)
        setSoundOn(true);
}

// The video's events. Whichever of "rewarded" and "closed" comes last hands the reward out.

void RewardAdController::RewardedVideoOnAdOpenedEvent() {
    isAdvisible = true;
    setSoundOn(false);
}

void RewardAdController::RewardedVideoOnAdRewardedEvent() {
    isRewarded = true;
    if (!isAdvisible) {
        OnRewardSuccess();
        GetReward();
    }
}

void RewardAdController::RewardedVideoOnAdClosedEvent() {
    isAdvisible = false;
    setSoundOn(true);
    if (isRewarded) {
        OnRewardSuccess();
        GetReward();
    }
}

// The reward

void RewardAdController::OnRewardSuccess() {
    isAdvisible = false;
    isRewarded = false;
    ShowRewardComplete = true;
}

void RewardAdController::CheckReward() {
    if (ShowRewardComplete && (!AfterReloadingScene || ads.isRewardedVideoAvailable()))
        GetReward();
}

void RewardAdController::GetReward() {
    switch (static_cast<Reward>(store.get(key::RewardTypeID))) {
    case Reward::Revival:
        RevivalPanel.show();
        break;
    case Reward::Shrimp:
        showPageToTheLiving(EbiPanel);
        break;
    case Reward::Scallop:
        showPageToTheLiving(HotatePanel);
        break;
    case Reward::Eels:
        // Their offer would hide them as they rise.
        _PanelButton->CloseCurrentPanel();
        _LocalNotificationManager->SetChinnanago();
        break;
    }
    setSoundOn(true);
    ShowRewardComplete = false;
}

/// The page takes the offer's place. Life goes on during a video, and after a death it would lie under the
/// game-over page, out of reach.
void RewardAdController::showPageToTheLiving(const SceneObject& page) {
    _PanelButton->CloseCurrentPanel();
    page.setShown(store.get(key::isDead) == 0);
}

void RewardAdController::setSoundOn(bool on) {
    services.audio.setListenerVolume(on ? 1 : 0);
}

} // namespace morqi
