/*
 * Connects the theme tiles to the aquarium and fills debug tabs with calendar, moon and ghost
 * operations. wireCalendar is the entry; it ends with addOlderArtwork, which adds one component
 * and one tab per older game. The buttons hold references to components of the scene, so those
 * must live as long as the buttons do.
 */
#include "app/wiring/Screens.h"

#include "game/core/DebugScript.h"
#include "game/core/Wording.h"
#include "game/event/GhostController.h"
#include "game/event/Moon.h"
#include "game/event/OlderArtwork.h"
#include "game/event/eventScript.h"
#include "game/tank/AquariumController.h"

namespace morqi {
namespace {

void addOlderArtwork(const Wiring& wiring) {
    // Nothing but the debug panel plays these games, so they exist only for it.
    if (!DebugScript::IsDebug)
        return;
    // The tab's title is the game's name, so two games of one name would share a tab.
    for (const OlderArtwork::Game& game : OlderArtwork::kGames) {
        auto& artwork = wiring.scene.add<OlderArtwork>(wiring.services, game);
        const DebugSection debug = wiring.debugSection(std::string(game.name));
        debug.add("Load and show", [&artwork] { artwork.StartMethod(); });
        debug.add("Start timer", [&artwork] { artwork.StartTimer(); });
        debug.add("Stop timer", [&artwork] { artwork.StopTimer(); });
        // The section is copied into the button, since the local one is gone when the tap comes;
        // the number is read at the tap, not here.
        debug.add("Score N", [&artwork, debug] { artwork.checkScore(debug.number()); });
        debug.add("Show picture N", [&artwork, debug] { artwork.ChangeSprite(debug.number()); });
        debug.add("Draw a finish", [&artwork] { artwork.setGacha(); });
        debug.add("Save picture", [&artwork] { artwork.setID(); });
        debug.add("Reset", [&artwork] { artwork.reset(); });
        if (game.brush)
            debug.add("Check brush", [&artwork] { artwork.CheckDropFude(); });
    }
}

} // namespace

void wireCalendar(const Wiring& wiring) {
    // Theme 0 is themeChoice0 and so on up to kLitDeep - 1; kLitDeep itself gets no tile.
    for (int theme = 0; theme < AquariumController::kLitDeep; ++theme)
        wiring.onTap("themeChoice" + std::to_string(theme), &AquariumController::ChangeTheme, theme);

    const DebugSection debug = wiring.debugSection("Calendar");
    debug.add("April Fool captions", &eventScript::EnemyCommentRoulette_AprilFool);
    debug.add("Noodles", &eventScript::StartSoumenAnimation);
    debug.add("Log date tests", [&date = wiring.get<eventScript>()] {
        DebugScript::DebugLog(
            filled("March {0}, April {1}, festival doll {2}, April Fool {3}",
                   {flagText(date.CheckMarch()), flagText(date.CheckApril()),
                    flagText(date.CheckMarchEquipment_DollsFestival()), flagText(date.CheckAprilFool())}));
    });
    debug.add("Search a year's moons", &Moon::debugFullMoon);
    debug.add("Call ghosts", &GhostController::checkGhost);
    debug.add("Send ghosts away", &GhostController::DestroyGhost);
    addOlderArtwork(wiring);
}

} // namespace morqi
