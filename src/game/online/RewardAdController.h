#pragma once
// Plays a rewarded video when the player asks for one, and hands out the chosen reward once it has been
// watched.

#include "game/core/GameComponent.h"
#include "platform/Signal.h"

namespace morqi {

class AdService;
class LocalNotificationManager;
class PanelButton;

/// The values are saved. The scallop ("hotate") is what brings the babysitter.
enum class Reward { Revival = 1, Shrimp = 2, Scallop = 3, Eels = 4 };

class RewardAdController : public GameComponent {
public:
    enum class ADD_STATE { INITIALIZE, READY, LOADED };

    RewardAdController(Scene& scene, const Services& services, AdService& ads);

    void onSceneLoad() override;
    void StartMethod_RewardAd();
    void fixedUpdate() override;
    /// Covers the reward buttons unless a video is loaded.
    void SwitchingButtons(ADD_STATE state);

    // What a reward button does, in this order.
    void changeReward(Reward rewardNum);
    void OnAdButtonClick();

    // The reward.
    /// Marks it as earned.
    void OnRewardSuccess();
    /// The main loop's question whether an earned reward is still waiting.
    void CheckReward();
    void GetReward();

private:
    void setAppKey();
    void initAdService();
    void listenToService();

    void RewardedVideoOnAdOpenedEvent();
    void RewardedVideoOnAdRewardedEvent();
    void RewardedVideoOnAdClosedEvent();
    void showPageToTheLiving(const SceneObject& page);
    void setSoundOn(bool on);

    AdService& ads;
    std::string appKey;
    std::vector<Subscription> subscriptions;

    bool AfterReloadingScene = false;
    bool isAdvisible = false;        ///< a video is on the screen
    bool isRewarded = false;         ///< the service has said that it was watched
    bool ShowRewardComplete = false; ///< a reward is waiting to be handed out

    std::vector<SceneObject> covers{{scene, "EbiAdCover"},
                                    {scene, "RevivalAdCover"},
                                    {scene, "HotateAdCover"},
                                    {scene, "ConfirmRevivalAdCover"},
                                    {scene, "ChinanagoAdCover"}};
    SceneObject RevivalPanel{scene, "RevivalPanel"};
    SceneObject EbiPanel{scene, "EbiPanel"};
    SceneObject HotatePanel{scene, "HotatePanel"};

    Peer<LocalNotificationManager> _LocalNotificationManager{scene};
    Peer<PanelButton> _PanelButton{scene};
};

} // namespace morqi
