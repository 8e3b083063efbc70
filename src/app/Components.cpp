// The components of the scene. Their hooks run in this order; StartMethod has its own order for starting
// those that depend on each other.

#include "app/Game.h"

#include "game/core/AudioManager.h"
#include "game/core/DebugScript.h"
#include "game/ui/IrisShot.h"
#include "game/ui/PageTurner.h"
#include "game/ui/PanelButton.h"
#include "game/ui/SafeAreaAdjuster.h"
#include "game/ui/SaveTrouble.h"
#include "game/ui/TabController.h"
#include "game/ui/TripleClick.h"

namespace morqi {

void Game::addComponents(Scene& scene) {
    // Core
    scene.add<DebugScript>(services);
    scene.add<AudioManager>(services);

    // The creature

    // The tank and the calendar

    // Costumes

    // Enemies

    // Visitors

    // Alerts and rewards

    // Records and online

    // The screen
    scene.add<TabController>(services);
    scene.add<PanelButton>(services);
    scene.add<PageTurner>(services, "food");
    scene.add<TripleClick>(services);
    scene.add<IrisShot>(services);
    scene.add<SafeAreaAdjuster>(
        services, "safeArea",
        SafeAreaAdjuster::Sides{.left = true, .right = true, .top = true, .bottom = true});
    scene.add<SaveTrouble>(services, saveTroubleAcknowledged);
}

} // namespace morqi
