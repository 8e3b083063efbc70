/*
 * Fills two debug tabs, Game and Death. Game moves time and points and sets heat, colour and the
 * black-out; Death calls playerDie with a chosen cause and can revive afterwards.
 */
#include "app/wiring/Screens.h"

#include "game/core/DeathManagement.h"
#include "game/core/GameManager.h"
#include "game/core/StartMethod.h"
#include "game/creature/Disease.h"
#include "game/creature/Stages.h"

namespace morqi {
namespace {

void addGameSection(const Wiring& wiring) {
    auto& game = wiring.get<GameManager>();
    const DebugSection debug = wiring.debugSection("Game");
    // The field is read at the tap, so the section is copied into the button; a negative number is
    // passed on as it is.
    debug.add("Skip N minutes", [&game, debug] { game.skipAhead(debug.number()); });
    debug.add("Add N MP", [&game, debug] { game.earnPoints(debug.number()); });
    debug.add("Copy values", &GameManager::CopyDebugLog);
    debug.add("Healthy", &GameManager::ChangeHeat_test, heat::kHealthy);
    debug.add("Fever", &GameManager::ChangeHeat_test, heat::kFever);
    debug.add("Chill", &GameManager::ChangeHeat_test, heat::kChill);
    // The colour goes to setAlbino as a number, so the enumerator is cast before the button stores
    // it.
    debug.add("Normal colour", &GameManager::setAlbino, static_cast<int>(Colour::Normal));
    debug.add("Albino", &GameManager::setAlbino, static_cast<int>(Colour::Albino));
    debug.add("Melanin", &GameManager::setAlbino, static_cast<int>(Colour::Melanin));
    debug.add("Reload scene", &GameManager::ReloadScene_void);
    debug.add("Show marker", &GameManager::ttt);
    // One operation serves both buttons; the stored flag is true to black out and false to end it.
    debug.add("Black out", &StartMethod::ActiveMethod_BlackOutImage, true);
    debug.add("End black-out", &StartMethod::ActiveMethod_BlackOutImage, false);
}

void addDeathSection(const Wiring& wiring) {
    const DebugSection debug = wiring.debugSection("Death");
    // Each cause has its own button with the same operation, so a new DeathCause needs a line here
    // to be reached from the tab.
    debug.add("Dirty water", &DeathManagement::playerDie, DeathCause::DirtyWater);
    debug.add("Hunger", &DeathManagement::playerDie, DeathCause::Hunger);
    debug.add("Enemy", &DeathManagement::playerDie, DeathCause::Enemy);
    debug.add("Clock set back", &DeathManagement::playerDie, DeathCause::ClockSetBack);
    debug.add("Overslept", &DeathManagement::playerDie, DeathCause::Overslept);
    debug.add("Strange food", &DeathManagement::playerDie, DeathCause::StrangeFood);
    // checkHunger gives back a coroutine, which start runs; the add for member functions would
    // call it and drop the result.
    debug.add("Check hunger", [&game = wiring.get<GameManager>()] { game.start(game.checkHunger()); });
    debug.add("Revive", &GameManager::RevivalData);
    debug.add("Shut choices", &DeathManagement::SetCoverObj, true);
    debug.add("Open choices", &DeathManagement::SetCoverObj, false);
}

} // namespace

void wireLifeDebug(const Wiring& wiring) {
    addGameSection(wiring);
    addDeathSection(wiring);
}

} // namespace morqi
