#include "game/tank/EbiManager.h"

#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/tank/WaterQuality.h"
#include "game/ui/TabController.h"

#include <algorithm>

namespace morqi {
namespace {

struct ShrimpKind {
    int minutes; ///< of cleaning
    float speed; ///< at which it scrubs
};

/// The lobster cleans nothing: he only hands over to another.
constexpr std::array<ShrimpKind, shrimp::kKinds> kShrimpKinds{
    {{480, 1}, {600, 0.8f}, {1440, 0.3f}, {240, 2}, {240, 2}, {0, 0}, {1440, 2}}};

/// The draws from 0 to 99 that bring each kind end at these.
struct Odds {
    int lastDraw;
    int kind;
};
constexpr std::array<Odds, 5> kOdds{{{7, shrimp::kSlow},
                                     {36, shrimp::kSteady},
                                     {97, shrimp::kCommon},
                                     {98, shrimp::kGiant},
                                     {99, shrimp::kShowy}}};
/// In a second draw, one no higher than this puts the lobster ahead of the steady shrimp.
constexpr int kLastLobsterDraw = 40;

/// The lobster's parameters, and the values that each of his shows starts from.
constexpr std::array<std::pair<std::string_view, float>, 13> kLobsterAtRest{{
    {"hyoujyou", Parameter::kHidden},
    {"dumbbell", Parameter::kHidden},
    {"shokkaku", Parameter::kHidden},
    {"hire", Parameter::kHidden},
    {"himo_1", 0},
    {"himo2", Parameter::kHidden},
    {"mageru", 0},
    {"mageru2", 0},
    {"go", Parameter::kHidden},
    {"te_1", Parameter::kHidden},
    {"te_2", Parameter::kHidden},
    {"filter_down", Parameter::kHidden},
    {"filter", Parameter::kHidden},
}};

/// A shrimp leaves by rising to this local height.
constexpr float kExitHeight = 1000;
constexpr auto kExitTime = 10s;

} // namespace

void EbiManager::StartMethod_EbiManager() {
    AutoCleanTime = store.get(key::AutoCleanTime);
    const int kind = store.get(key::currentEbi);
    EbiTextureID = kind >= 0 && kind < shrimp::kKinds ? kind : shrimp::kCommon;
}

// Calling

void EbiManager::autoCleanWater() {
    prepareTank();
    rouletteEbi(drawKind());
    _LocalNotificationManager->redrawEnemyAndReplan();
}

void EbiManager::useGoldEbi() {
    prepareTank();
    rouletteEbi(shrimp::kGold);
}

void EbiManager::prepareTank() {
    _AudioManager->ebiAudio.hide();
    _AudioManager->SetSEAudioObj(SoundLoop::GoldGlitter, false);
    _WaterQuality->cleanWater();
}

int EbiManager::drawKind() const {
    const int draw = secureRandom.GetSecureRandomNumber(0, 100);
    const int kind = std::ranges::lower_bound(kOdds, draw, {}, &Odds::lastDraw)->kind;
    if (kind == shrimp::kSteady && secureRandom.GetSecureRandomNumber(0, 100) <= kLastLobsterDraw)
        return shrimp::kLobster;
    return kind;
}

void EbiManager::rouletteEbi(int kind) {
    ebiTweener.kill();
    if (kind == shrimp::kLobster) {
        start(IseEbiMove());
        return;
    }
    hire(kind);
    EbiTextureID = kind;
    SetEbiTexture();
    arrival = start(EbiMove());
}

void EbiManager::hire(int kind) {
    AutoCleanTime = kShrimpKinds.at(kind).minutes;
    store.set(key::currentEbi, kind);
    store.set(key::AutoCleanTime, AutoCleanTime);
    store.save(key::AutoClean, 1);
}

// Looks and sounds

void EbiManager::SetEbiTexture() {
    _AudioManager->changeEbiBGM(EbiTextureID);
    _AudioManager->SetSEAudioObj(SoundLoop::GoldGlitter, EbiTextureID == shrimp::kGold);
    ebiObject.setTexture("shrimp/" + std::to_string(EbiTextureID));
    if (EbiTextureID == shrimp::kLobster)
        return;
    ebiObject.setFloat("speed", kShrimpKinds.at(EbiTextureID).speed);
    ebiObject.parameter("size").setShown(EbiTextureID == shrimp::kGiant);
    ebiObject.parameter("show").setShown(EbiTextureID == shrimp::kShowy);
    ebiObject.parameter("kirakira").setShown(EbiTextureID == shrimp::kGold);
}

void EbiManager::rondomEbiTexture() {
    EbiTextureID = (EbiTextureID + 1) % shrimp::kKinds;
    SetEbiTexture();
    _AudioManager->PlayEbiAudioSource();
}

// Coming and going

Routine EbiManager::EbiMove() {
    ebiObject.setPosition(ebiPosition_before.position());
    ebiObject.show();
    co_await nextFrame();
    _AudioManager->playSE(Effect::ShrimpArrives);
    co_await realTime(5s);
    // Read as local pixels, a world position is next to the parent's centre: the shrimp's patch of sand.
    ebiTweener = ebiObject.localMoveTo(ebiObject.position(), 5s);
    co_await realTime(5.5s);
    _AudioManager->ebiAudio.show();
}

Routine EbiManager::IseEbiMove() {
    ebiObject.hide();
    iseEbiObject.hide();
    // The shrimp that follows is booked now, so that closing the game during the show does not lose it.
    hire(shrimp::kSteady);
    blockWaterTab(true);

    iseEbiObject.setPosition(ebiPosition_before.position());
    iseEbiObject.show();
    start(resetParametersIseEbiMove());
    _AudioManager->playSE(Effect::ShrimpArrives);
    _AudioManager->playSE(Effect::LobsterShow);
    ebiTweener = iseEbiObject.moveYTo(iseEbiPosition_after.position().y, 3s).ease(Ease::Linear);
    co_await realTime(5s);
    ebiTweener = iseEbiObject.moveYTo(IseEbiPosition.position().y, 0.9s).ease(Ease::OutCirc);
    co_await realTime(2s);

    rouletteEbi(shrimp::kSteady);
    co_await realTime(5s);
    iseEbiObject.hide();
    start(resetParametersIseEbiMove());
    co_await realTime(0.5s);
    blockWaterTab(false);
}

Routine EbiManager::resetParametersIseEbiMove() {
    co_await nextFrame();
    for (const auto& [id, value] : kLobsterAtRest)
        iseEbiObject.parameter(id).blendTo(value);
    co_await nextFrame();
}

void EbiManager::blockWaterTab(bool blocked) {
    _tabController->isHideEbiButton = blocked;
    _tabController->adjustmentTab();
}

Routine EbiManager::EbiGoHome() {
    // One that is still waiting above the tank must not come down after all.
    arrival.stop();
    _GameManager->AutoCleanText.setText("");
    _GameManager->AutoCleanTextCover.setText("");
    AutoCleanTime = 0;
    store.set(key::AutoClean, 0);
    store.set(key::AutoCleanTime, 0);
    store.save(key::isYokokujyo, 0);
    if (ebiObject.isShown()) {
        ebiTweener = ebiObject.localMoveYTo(kExitHeight, kExitTime).ease(Ease::InQuint);
        _AudioManager->ebiBackAudio.show();
        co_await realTime(kExitTime);
        _GameManager->settingButton.show();
        _GameManager->ebiSettingButton.hide();
        _AudioManager->ebiBackAudio.hide();
    }
    _GameManager->setEbi(false);
}

void EbiManager::EbiGoHomeVoid() {
    if (store.get(key::AutoClean) == 1)
        start(EbiGoHome());
}

} // namespace morqi
