#pragma once
// Plays a rewarded video when the player asks for one, and hands out the chosen reward once it has been
// watched.

#include "game/core/GameComponent.h"

namespace morqi {

/// The values are saved.
enum class Reward { Revival = 1, Shrimp = 2, Scallop = 3, Eels = 4 };

class RewardAdController : public GameComponent {
public:
    using GameComponent::GameComponent;

    void StartMethod_RewardAd();
    /// The main loop's question whether a reward is due.
    void CheckReward();

    void changeReward(Reward rewardNum);
    void OnAdButtonClick();
};

} // namespace morqi
