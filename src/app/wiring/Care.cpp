/*
 * Connects the care of the creature, its food and its water to the components that do the work.
 * One button may carry several handlers: a food tile both picks the food and opens the panel, and
 * a water button acts on the tank and closes the page.
 */
#include "app/wiring/Screens.h"

#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/tank/EbiManager.h"
#include "game/tank/WaterQuality.h"
#include "game/ui/PanelButton.h"

namespace morqi {

void wireCreature(const Wiring& wiring) {
    wiring.onTap("creatureTap", &Mornaquid::turnThisWay);
}

void wireFood(const Wiring& wiring) {
    for (const food& choice : wiring.services.tables.foods.nekoList) {
        const std::string tile = "foodChoice" + std::to_string(choice.id);
        // The id names the tile and is the argument too: id 3 is foodChoice3 and calls
        // changeHunger(3).
        wiring.onTap(tile, &hunger::changeHunger, choice.id);
        wiring.opens(tile, "eatPanel");
    }
    // Eating passes no id, so the tile's tap has to come first.
    wiring.onTap("eatButton", &hunger::eat);
    wiring.closes("eatPanelBack", "eatPanel");
}

void wireWater(const Wiring& wiring) {
    wiring.onTap("cleanWaterButton", &WaterQuality::cleanWater);
    wiring.onTap("cleanWaterButton", &LocalNotificationManager::replanNotices);
    wiring.onTap("sendShrimpHomeButton", &EbiManager::EbiGoHomeVoid);
    wiring.onTap("sendShrimpHomeButton", &LocalNotificationManager::replanNotices);
    wiring.onTap("autoCleanWaterButton", &EbiManager::autoCleanWater);
    wiring.closes("autoCleanWaterButton", "EbiPanel");

    // The page makes way, so that the player sees what the choice does to the tank.
    for (const char* choice : {"cleanWaterButton", "sendShrimpHomeButton", "autoCleanWaterButton"})
        wiring.onTap(choice, &PanelButton::CloseCurrentPanel);
}

} // namespace morqi
