#pragma once
// The dirt in the tank: a point for every minute without a cleaner shrimp.

#include "game/core/GameComponent.h"
#include "game/creature/MinuteCounter.h"

namespace morqi {

class DeathManagement;
class EbiManager;

class WaterQuality : public GameComponent {
public:
    using GameComponent::GameComponent;

    /// The water looks its worst, and gets no dirtier while the game runs.
    static constexpr int kFoulDirt = 180;
    /// The creature dies. Only time away gets the water this far.
    static constexpr int kDeadlyDirt = 240;

    void StartMethod_WaterQuality();
    /// The minute counter. It ends with the creature's death.
    Routine dirtCountCoroutine();
    void AdvanceOneMinute();
    void cleanWater();
    /// For the debug panel: stops the counter.
    void testStopAllCoroutine();

    Seconds span = kGameMinute;
    bool WaterQualityFlg = false;
    int dirtPoint = 0;
    Image dirtWaterImage{scene, "dirtWaterImage"};

private:
    void addDirt();
    void countDownShrimp();

    Peer<DeathManagement> _deathManagement{scene};
    Peer<EbiManager> _EbiManager{scene};
};

} // namespace morqi
