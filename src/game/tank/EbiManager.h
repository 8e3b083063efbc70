#pragma once
// The cleaner shrimp ("ebi"), which keeps the water clean for hours, and the spiny lobster ("ise-ebi") who
// sometimes puts on a show before it.

#include "game/core/GameComponent.h"

namespace morqi {

class AudioManager;
class GameManager;
class LocalNotificationManager;
class TabController;
class WaterQuality;

/// The kinds of shrimp, as "currentEbi" saves them.
namespace shrimp {
constexpr int kCommon = 0;
constexpr int kSteady = 1; ///< also follows the lobster
constexpr int kSlow = 2;
constexpr int kGiant = 3;
constexpr int kShowy = 4;
constexpr int kLobster = 5; ///< only a show, never saved
constexpr int kGold = 6;    ///< only for a ticket
constexpr int kKinds = 7;

constexpr bool keepsEnemiesAway(int kind) {
    return kind == kGiant || kind == kShowy || kind == kGold;
}
} // namespace shrimp

class EbiManager : public GameComponent {
public:
    using GameComponent::GameComponent;

    void StartMethod_EbiManager();

    // Calling a shrimp. One that is at work is replaced.
    /// Cleans the water and draws a kind.
    void autoCleanWater();
    /// Cleans the water and brings the gold shrimp.
    void useGoldEbi();
    void rouletteEbi(int kind);

    // Its looks and sounds.
    void SetEbiTexture();
    /// For the debug panel: the looks and the sound of the next kind.
    void rondomEbiTexture();

    // Sending it home.
    Routine EbiGoHome();
    /// Only if one is at work.
    void EbiGoHomeVoid();

    int AutoCleanTime = 0; ///< minutes of cleaning left
    int EbiTextureID = 0;  ///< the kind, which is kept after the shrimp has left
    Model ebiObject{scene, "ebiObject"};

private:
    void prepareTank();
    int drawKind() const;
    /// Starts the minutes of a kind, and saves that it is at work.
    void hire(int kind);
    Routine EbiMove();
    Routine IseEbiMove();
    Routine resetParametersIseEbiMove();
    void blockWaterTab(bool blocked);

    Model iseEbiObject{scene, "iseEbiObject"};
    SceneObject ebiPosition_before{scene, "ebiPosition_before"};     ///< where both enter
    SceneObject iseEbiPosition_after{scene, "iseEbiPosition_after"}; ///< where the lobster performs
    SceneObject IseEbiPosition{scene, "IseEbiPosition"};             ///< where he is hauled off to
    Tween ebiTweener;
    RoutineHandle arrival;

    Peer<AudioManager> _AudioManager{scene};
    Peer<GameManager> _GameManager{scene};
    Peer<LocalNotificationManager> _LocalNotificationManager{scene};
    Peer<TabController> _tabController{scene};
    Peer<WaterQuality> _WaterQuality{scene};
};

} // namespace morqi
