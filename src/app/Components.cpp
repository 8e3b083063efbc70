// The components of the scene. Their hooks run in this order; StartMethod has its own order for starting
// those that depend on each other.

#include "app/Game.h"

#include "game/core/AudioManager.h"
#include "game/core/DeathManagement.h"
#include "game/core/DebugScript.h"
#include "game/core/GameManager.h"
#include "game/core/StartMethod.h"
#include "game/costume/CheckOverlap.h"
#include "game/costume/CostumeShop.h"
#include "game/costume/Equipment.h"
#include "game/creature/Disease.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/enemy/AutomaticSubdue.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/event/ArtworkController.h"
#include "game/event/GhostController.h"
#include "game/event/Moon.h"
#include "game/event/eventScript.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/notice/testNotice.h"
#include "game/online/CheckInternet.h"
#include "game/online/DeveloperScenes.h"
#include "game/online/EbiTicket.h"
#include "game/online/GetNews.h"
#include "game/online/Gift.h"
#include "game/online/Headquarters.h"
#include "game/online/LoadAndSaveJSON.h"
#include "game/online/LoadAndSaveTexture.h"
#include "game/online/Locker.h"
#include "game/online/LockerPanelController.h"
#include "game/online/Okimono.h"
#include "game/online/RewardAdController.h"
#include "game/online/WebViewSample.h"
#include "game/records/AchieveController.h"
#include "game/records/AchieveJsonController.h"
#include "game/records/AchievementRule.h"
#include "game/records/CameraScreenShotCapturer.h"
#include "game/records/ShareSheet.h"
#include "game/records/TwitterShare.h"
#include "game/records/generatinController.h"
#include "game/records/generationSave.h"
#include "game/tank/AquariumController.h"
#include "game/tank/EbiManager.h"
#include "game/tank/WaterQuality.h"
#include "game/ui/IrisShot.h"
#include "game/ui/PageTurner.h"
#include "game/ui/PanelButton.h"
#include "game/ui/SafeAreaAdjuster.h"
#include "game/ui/SaveTrouble.h"
#include "game/ui/TabController.h"
#include "game/ui/TripleClick.h"
#include "game/visitor/ToyController.h"
#include "game/visitor/Yadokashi.h"
#include "game/visitor/morukisu.h"

namespace morqi {

// NOLINTNEXTLINE(readability-function-size): one list, in the order in which their hooks run
void Game::addComponents(Scene& scene) {
    // Core
    scene.add<DebugScript>(services);
    // The list is run through again for each scene that is built, so every scene starts with new
    // components. What must survive a reload has to be kept outside them, as `services` is: it
    // belongs to the game and is destroyed only after the engine and the stage.
    scene.add<AudioManager>(services);
    // A new component that needs another to have started first may need a place in StartMethod's
    // order too; its place in this list settles only when its hooks run.
    scene.add<StartMethod>(services);
    scene.add<GameManager>(services);
    scene.add<DeathManagement>(services);

    // The creature
    scene.add<Growth>(services);
    scene.add<hunger>(services);
    scene.add<Mornaquid>(services);
    scene.add<Disease>(services);

    // The tank and the calendar
    scene.add<WaterQuality>(services);
    scene.add<EbiManager>(services);
    scene.add<AquariumController>(services);
    scene.add<eventScript>(services);
    scene.add<ArtworkController>(services);
    scene.add<Moon>(services);
    scene.add<GhostController>(services);

    // Costumes
    scene.add<Equipment>(services);
    // Stands after Equipment, so its hooks run once those of Equipment have run in the same round.
    // Swapping two lines of this list changes which of the two acts on the other's latest state.
    scene.add<CheckOverlap>(services);
    scene.add<CostumeShop>(services);

    // Enemies
    scene.add<LotteryEnemy>(services);
    scene.add<AutomaticSubdue>(services);

    // Visitors
    scene.add<ToyController>(services);
    scene.add<Yadokashi>(services);
    scene.add<morukisu>(services);

    // Alerts and rewards
    scene.add<LocalNotificationManager>(services);
    scene.add<testNotice>(services);
    // The inner add is an argument of the outer one, so it is finished first: Headquarters comes
    // before RewardAdController in the order of hooks, and what its add returns is handed to the
    // controller. Splitting this into two statements must keep Headquarters first.
    scene.add<RewardAdController>(services, scene.add<Headquarters>(services));

    // Records and online
    scene.add<generatinController>(services);
    scene.add<AchieveJsonController>(services);
    scene.add<AchieveController>(services);
    scene.add<AchievementRule>(services);
    scene.add<TwitterShare>(services);
    scene.add<ShareSheet>(services);
    scene.add<CameraScreenShotCapturer>(services);
    scene.add<Locker>(services);
    scene.add<LockerPanelController>(services);
    scene.add<Gift>(services);
    scene.add<EbiTicket>(services);
    scene.add<CheckInternet>(services);
    scene.add<generationSave>(services);

    // News and ornaments
    scene.add<GetNews>(services);
    scene.add<WebViewSample>(services);
    scene.add<Okimono>(services);
    // Takes the check for usable ornament data as an argument, so the rule itself stays with
    // OkimonoData.
    scene.add<LoadAndSaveJSON>(services, OkimonoData::isUsable);
    scene.add<LoadAndSaveTexture>(services);

    // Developer scenes
    scene.add<TextureBlendTest>(services);
    // Added without any condition, like the rest, so the developer components are part of each
    // scene that is built.
    scene.add<ImageTest>(services);
    scene.add<SaveFile_Local>(services);

    // The screen
    scene.add<TabController>(services);
    scene.add<PanelButton>(services);
    // One type added four times, told apart only by the name given here. Looking for a PageTurner
    // by type alone would not say which of the four is meant, so each name must stay different
    // from the others.
    scene.add<PageTurner>(services, "food");
    scene.add<PageTurner>(services, "costume");
    scene.add<PageTurner>(services, "babyCostume");
    scene.add<PageTurner>(services, "badges");
    scene.add<TripleClick>(services);
    scene.add<IrisShot>(services);
    // All four sides are on. The sides are named in the order in which the struct declares them,
    // which C++ requires of designated initialisers.
    scene.add<SafeAreaAdjuster>(
        services, "safeArea",
        SafeAreaAdjuster::Sides{.left = true, .right = true, .top = true, .bottom = true});
    // The acknowledgement is a member of the game and not of the scene, so it is still there when
    // a reload replaces this component with a new one.
    scene.add<SaveTrouble>(services, saveTroubleAcknowledged);
}

} // namespace morqi
