#pragma once
// The timing of the creature's passing conditions. The conditions themselves are saved flags.

#include "game/core/GameComponent.h"

namespace morqi {

/// The values of the saved "isHeat". A fever and a chill are both colds.
namespace heat {
constexpr int kHealthy = 0;
constexpr int kFever = 1;
constexpr int kChill = 2;
} // namespace heat

class Disease : public GameComponent {
public:
    using GameComponent::GameComponent;

    // Glaring eyes ("giragira") and the dark circles ("kuma") that follow them.
    /// The glare has lasted more than 2 hours, and turns into dark circles.
    bool isGiragiraAfterTime();
    /// The glare has lasted more than 5 hours, and leaves no trace.
    bool isGiragiraAfterTime5();
    /// The dark circles have had more than 3 hours of sleep.
    bool isKumaAfterTime();

    // Colds.
    /// The last cold was caught more than 3 days ago, or never.
    bool isAvarableCold();
    /// Draws whether a cold is caught now, and notes the time if it is.
    bool isCold_roulette();

private:
    /// Nothing if there is no stamp. An unreadable one is cleared.
    std::optional<Seconds> ageOf(TextKey stampKey);
    bool isOlderThan(TextKey stampKey, Seconds span);
};

} // namespace morqi
