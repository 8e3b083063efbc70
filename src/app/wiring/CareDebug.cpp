/*
 * Puts operations on growth, hunger, cold, shrimp and water on two debug tabs, Creature and
 * Shrimp. Most buttons call a member function with arguments fixed at wiring; those that need the
 * number field or a result at the tap use a lambda.
 */
#include "app/wiring/Screens.h"

#include "game/core/Wording.h"
#include "game/creature/Disease.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/tank/EbiManager.h"
#include "game/tank/WaterQuality.h"

namespace morqi {
namespace {

void wireGrowth(const Wiring& wiring) {
    const DebugSection debug = wiring.debugSection("Creature");
    auto& growth = wiring.get<Growth>();
    // The field's handle goes along, not a number, because the text is typed after the button is
    // made.
    debug.add("Set growth minutes", &Growth::setGrowthPoint, InputField(wiring.scene, "debugNumber"));
    debug.add("Fill stomach", &hunger::eatProcess_Test);
    debug.add("Swim in", &Mornaquid::Void_fadeInMorQi);
    debug.add("Choose nightcap", &Growth::checkNightTab);
    debug.add("Show enemy body", [&growth, debug] {
        // Keeps the kind in range: -3 gives kind 0, and a number past the last kind gives the
        // last. ofEnemy then turns the kind into its place in GrowthList.
        const int kind = std::clamp(debug.number(), 0, stage::kEnemyKinds - 1);
        growth.ShowEnemy(growth.GrowthList.at(stage::ofEnemy(kind)));
    });
    debug.add("Log last cold", [&disease = wiring.get<Disease>()] {
        console::info(std::string("No cold for three days: ") + flagText(disease.isAvarableCold()));
    });
}

void wireShrimp(const Wiring& wiring) {
    const DebugSection debug = wiring.debugSection("Shrimp");
    debug.add("Common", &EbiManager::rouletteEbi, shrimp::kCommon);
    debug.add("Steady", &EbiManager::rouletteEbi, shrimp::kSteady);
    debug.add("Slow", &EbiManager::rouletteEbi, shrimp::kSlow);
    debug.add("Giant", &EbiManager::rouletteEbi, shrimp::kGiant);
    debug.add("Showy", &EbiManager::rouletteEbi, shrimp::kShowy);
    debug.add("Lobster", &EbiManager::rouletteEbi, shrimp::kLobster);
    debug.add("Gold", &EbiManager::useGoldEbi);
    debug.add("Next kind", &EbiManager::rondomEbiTexture);
    debug.add("Stop dirt clock", &WaterQuality::testStopAllCoroutine);
    debug.add("Start dirt clock", &WaterQuality::StartMethod_WaterQuality);
}

} // namespace

void wireCareDebug(const Wiring& wiring) {
    wireGrowth(wiring);
    wireShrimp(wiring);
}

} // namespace morqi
