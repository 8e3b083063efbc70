/*
 * Binds the buttons that offer a reward for a film, and the debug entries that play films or set
 * how the projector behaves.
 */
#include "app/wiring/Screens.h"

#include "game/online/Headquarters.h"
#include "game/online/RewardAdController.h"

namespace morqi {

void wireRewards(const Wiring& wiring) {
    // The outer lambda may hold the Wiring by reference because it is used only within this
    // function. The inner one is stored, so it keeps the component and a copy of the reward.
    const auto offer = [&wiring](std::string_view button, Reward reward) {
        wiring.onTap(button, [&rewards = wiring.get<RewardAdController>(), reward] {
            // The reward is chosen before the click is handled, so the handler meets the new
            // choice.
            rewards.changeReward(reward);
            rewards.OnAdButtonClick();
        });
    };
    offer("reviveButton", Reward::Revival);
    offer("reviveInsteadButton", Reward::Revival);
    offer("callShrimpButton", Reward::Shrimp);
    offer("callBabySitterButton", Reward::Scallop);
    offer("callEelsButton", Reward::Eels);

    const DebugSection debug = wiring.debugSection("Films");
    debug.add("Play a film", &RewardAdController::OnAdButtonClick);
    debug.add("Earn last reward", &RewardAdController::OnRewardSuccess);
    debug.add("No films", &Headquarters::setProjector, Headquarters::Projector::Empty);
    debug.add("Films fail", &Headquarters::setProjector, Headquarters::Projector::Jamming);
    debug.add("Films work", &Headquarters::setProjector, Headquarters::Projector::Working);
}

} // namespace morqi
