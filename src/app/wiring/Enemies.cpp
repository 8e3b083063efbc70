/*
 * Connects the taps that stop an enemy and fills a debug tab with enemies, encounters, faces and
 * poses. wireEnemies is the entry. The scenes that need a kind share one lambda, which reads the
 * number field at each tap.
 */
#include "app/wiring/Screens.h"

#include "game/creature/Stages.h"
#include "game/enemy/AutomaticSubdue.h"
#include "game/enemy/LotteryEnemy.h"

namespace morqi {
namespace {

void wireEnemyDebugging(const Wiring& wiring) {
    auto& enemies = wiring.get<LotteryEnemy>();
    auto& encounters = wiring.get<AutomaticSubdue>();
    const DebugSection debug = wiring.debugSection("Enemies");

    // The order of the names sets the kinds, from Anomalocaris as 0 to Cameroceras as 3; each
    // button stores the value before the increment.
    for (int kind = 0; const char* name : {"Anomalocaris", "Dunkleosteus", "Helicoprion", "Cameroceras"})
        debug.add(name, &LotteryEnemy::Void_AppearanceEnemyCoroutine, kind++);
    debug.add("Random enemy", &LotteryEnemy::Void_RandomAppearanceEnemy);

    // These take the enemy's kind from the number field.
    const auto kind = [debug] { return std::clamp(debug.number(), 0, stage::kEnemyKinds - 1); };
    // The helper is gone once the buttons are made, so the stored lambda copies kind and the
    // member pointer; the component, which belongs to the scene, is held by reference.
    const auto addEncounter = [&](const std::string& label, void (AutomaticSubdue::*encounter)(int)) {
        debug.add(label, [&encounters, encounter, kind] { (encounters.*encounter)(kind()); });
    };
    addEncounter("Spine scene", &AutomaticSubdue::breakEnemy);
    addEncounter("Rose scene", &AutomaticSubdue::breakEnemy_Rose);
    addEncounter("Avoiding scene", &AutomaticSubdue::AvoidanceEnemy);
    addEncounter("Jingle scene", &AutomaticSubdue::AvoidanceEnemy_Jara);
    addEncounter("Rap scene", &AutomaticSubdue::AvoidanceEnemy_Rap);
    // Here the pose stays Blustering and the face varies. The coroutine is built at the tap, with
    // the kind of that moment.
    const auto addFace = [&](const std::string& label, EnemyFace face) {
        debug.add(label, [&encounters, face, kind] {
            encounters.start(encounters.AutomaticSubdue_TemplateCoroutine(kind(), EnemyPose::Blustering,
                                                                          std::nullopt, face));
        });
    };
    addFace("Startled scene", EnemyFace::Startled);
    addFace("Disgusted scene", EnemyFace::Disgusted);
    debug.add("Withdrawal", [&, kind] { encounters.withdrawalEnemy(enemies.EnemyObjList.at(kind())); });
    debug.add("Pose number N", [&encounters, debug] {
        encounters.start(encounters.FacialManagement(EnemyPose{debug.number()}));
    });

    // The slider is connected outside the debug section, so this happens whether debugging is on
    // or not. Its handle is copied into its own callback.
    const Slider size(wiring.scene, "togeSlider");
    size.onMoved([&enemies, size] { enemies.ChangeMorQiSize_onSlider(size); });
}

} // namespace

void wireEnemies(const Wiring& wiring) {
    wiring.onTap("breakEnemyButton", &LotteryEnemy::stopEnemy);
    // A tap on an enemy does what the button does: EnemyObjList0 and its followers call stopEnemy
    // without saying which was hit.
    for (int kind = 0; kind < stage::kEnemyKinds; ++kind)
        wiring.onTap("EnemyObjList" + std::to_string(kind), &LotteryEnemy::stopEnemy);
    wireEnemyDebugging(wiring);
}

} // namespace morqi
