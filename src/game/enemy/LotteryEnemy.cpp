/*
 * Brings a predator when its time comes and carries the fight through to its end. AdvanceOneMinute
 * compares the clock with the saved due time and starts AppearanceEnemyCoroutine, which either
 * hands the enemy to AutomaticSubdue or goes on to attack. An attack is marked by the saved
 * isEnemy, and while that is above zero the minute tick starts no other. Taps go to stopEnemy
 * until tapCount reaches the predator's number; stopEnemyCoroutine then plays the exit, and
 * finishRepel pays the reward and clears isEnemy, isEnemyMove and tapCount for the next fight.
 */
#include "game/enemy/LotteryEnemy.h"

#include "game/core/AudioManager.h"
#include "game/core/DebugScript.h"
#include "game/core/GameManager.h"
#include "game/core/Numbers.h"
#include "game/core/Wording.h"
#include "game/costume/Equipment.h"
#include "game/creature/Disease.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/enemy/AutomaticSubdue.h"
#include "game/event/eventScript.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/tank/AquariumController.h"
#include "game/tank/EbiManager.h"
#include "game/ui/PanelButton.h"
#include "game/ui/TabController.h"
#include "game/visitor/ToyController.h"

#include <sstream>

namespace morqi {
namespace {

struct Predator {
    int taps;    ///< that it takes to repel it
    int reward;  ///< in MP
    int illness; ///< that it may leave behind
};

// The row number is the enemy's kind, which also indexes EnemyObjList, enemyModelList and
// key::BleakEnemy, so a new or moved row has to be matched in all of them.
constexpr std::array<Predator, stage::kEnemyKinds> kPredators{{
    {10, 1000, heat::kFever},   // Anomalocaris
    {20, 3000, heat::kChill},   // Dunkleosteus
    {15, 2000, heat::kHealthy}, // Helicoprion
    {10, 1500, heat::kHealthy}, // Cameroceras
}};

constexpr int kAugust = 8;

/// Anything under a minute is not late at all.
int minutesLate(Seconds sinceDue) {
    return roundedSeconds(sinceDue) < 60 ? 0 : roundedMinutes(sinceDue);
}

// For each step of the adult's size.
constexpr float kStepBack = -0.2f;
constexpr Vec2 kBodyScale{50, 50};
constexpr Vec2 kSparkleScale{65, 65};
constexpr Vec2 kSpineScale{0.148f, 0.148f};
constexpr Vec2 kGreatSpineScale{0.222f, 0.222f};

} // namespace

void LotteryEnemy::StartMethod_LotteryEnemy() {
    start(CountCoroutine());
}

Routine LotteryEnemy::CountCoroutine() {
    for (;;)
        co_await countMinute(kGameMinute, &EnemyCoroutineFlg);
}

void LotteryEnemy::AdvanceOneMinute() {
    const Seconds sinceDue = timeSince(key::EnemyNotice_at);
    if (sinceDue <= 0s)
        return;

    // A sleeping or guarded creature is rid of this enemy altogether: the next one is drawn,
    // whereas an enemy held up in AppearanceEnemyCoroutine stays due.
    if (store.get(key::isSleep) == 1 || shrimp::keepsEnemiesAway(_EbiManager->EbiTextureID)) {
        drawNextEnemy();
        if (_LocalNotificationManager->IsChinnanago)
            _LocalNotificationManager->CountNoticeTime();
        return;
    }

    // The lateness counts toward the age: when the enemy is 3 minutes late, a creature within 3
    // minutes of the end is treated as past it, and no fight is started.
    const bool lifeIsOver =
        saturatedSum(_Growth->GrowthPoint, minutesLate(sinceDue)) >= stage::kEndOfLifeMinute;
    if (!lifeIsOver && store.get(key::isEnemy) <= 0 && store.get(key::isDead) != 1)
        start(AppearanceEnemyCoroutine(_LocalNotificationManager->ScheduledEnemyID));
}

void LotteryEnemy::drawNextEnemy() {
    _LocalNotificationManager->CancelAllNotifications();
    _LocalNotificationManager->SetUntilEnemy();
}

void LotteryEnemy::Void_AppearanceEnemyCoroutine(int _enemyID) {
    start(AppearanceEnemyCoroutine(_enemyID));
}

void LotteryEnemy::Void_RandomAppearanceEnemy() {
    // The upper bound is exclusive, so the roll is 0 to 99: 0 to 32 gives kind 0, 33 to 65 kind 2
    // and 66 to 99 kind 1. Kind 3 does not come this way.
    const int roll = secureRandom.GetSecureRandomNumber(0, 100);
    Void_AppearanceEnemyCoroutine(roll >= 66 ? 1 : roll <= 32 ? 0 : 2);
}

Routine LotteryEnemy::AppearanceEnemyCoroutine(int _enemyID) {
    // An enemy that cannot come yet stays due, and is tried again.
    if (_GameManager->isReincarnationAnimation || _Growth->GrowthPoint < stage::kAdultMinute)
        co_return;
    if (_Growth->GrowthPoint >= stage::kEndOfLifeMinute) {
        _Mornaquid->stopMove(true);
        co_return;
    }
    // A creature that has grown up in the babysitter's shell must be out of it first.
    if (_hunger->isBabySitter || _hunger->isBabySitterMove)
        co_return;

    // The returns above come before anything is saved here, so a postponed enemy keeps its due
    // time.
    _LocalNotificationManager->UnsetChinnanago();
    store.save(key::isWhiteDay, 0);
    _eventScript->WhiteDayObj.hide();

    if (const Defence defence = findDefence())
        turnAway(_enemyID, defence);
    else
        co_await attack(_enemyID);
}

// The first match wins, so the jingle is used up ahead of any costume, and a sweet box worn as an
// overlap counts before the urchin spine. Null means that nothing protects the creature, and the
// enemy attacks.
LotteryEnemy::Defence LotteryEnemy::findDefence() const {
    if (store.get(key::isJara) == 1)
        return &AutomaticSubdue::AvoidanceEnemy_Jara;
    if (_Equipment->isOverlapEquipment && costume::includesSweetBox(_Equipment->OverlapEquipmentID))
        return &AutomaticSubdue::AvoidanceEnemy;
    if (_Equipment->wears(Family::Normal, costume::kUrchinSpine))
        return &AutomaticSubdue::breakEnemy;
    if (_Equipment->wears(Family::Normal, costume::kSweetBox))
        return &AutomaticSubdue::AvoidanceEnemy;
    return _eventScript->checkRequestEquipment_29() ? &AutomaticSubdue::breakEnemy_Rose : nullptr;
}

void LotteryEnemy::turnAway(int kind, Defence defence) {
    // The chosen method also tells which protection was spent: the jingle's saved flags are
    // lowered here, while a costume comes off in clearTheScene.
    if (defence == &AutomaticSubdue::AvoidanceEnemy_Jara) {
        store.save(key::isJara, 0);
        store.save(key::isJaraFlg, 0);
    }
    drawNextEnemy();
    std::invoke(defence, *_automaticSubdue, kind);
    clearTheScene();
}

/// The costume comes off whatever happens, so it protects against one enemy only.
void LotteryEnemy::clearTheScene() {
    _Equipment->ClearEquipment();
    _AquariumController->ReloadTheme();
    _LocalNotificationManager->CancelAllNotifications();
    _PanelButton->CloseCurrentPanel();
}

Routine LotteryEnemy::attack(int kind) {
    const Model attacker = _automaticSubdue->enemyModelList.at(kind);
    store.save(key::isEnemy, kind + 1);
    _Mornaquid->stopMove(true);
    _Mornaquid->SetEnemyPosition();
    if (_hunger->isLunch)
        isWaitingFood = true;
    clearTheScene();
    co_await nextFrame();

    _Growth->GrowthPlayer(stage::ofEnemy(kind));
    _GameManager->nichijyoButton.hide();
    _GameManager->breakEnemyButton.show();
    _tabController->adjustmentTab();
    DebugScript::DebugLog("_Equipment.currentEquipment//" + std::to_string(_Equipment->currentEquipment) +
                          "  isEquipment//" + flagText(_Equipment->isEquipment));
    // The result goes into the flag that isSunburnt itself tests first, so while it stays up the
    // later call in stopEnemyCoroutine no longer depends on the month or the costume.
    _Mornaquid->isHiyake2025 = isSunburnt();
    attacker.parameter("hiyake").setShown(_Mornaquid->isHiyake2025);
}

/// A costume that has come off keeps its number, so this still sees the one that the enemy found.
bool LotteryEnemy::isSunburnt() const {
    return _Mornaquid->isHiyake2025 ||
           (_Equipment->currentEquipment == costume::kSunglasses && now().month() == kAugust);
}

void LotteryEnemy::stopEnemy() {
    // The cap keeps the index below within kPredators, and 0 means that there is no enemy to tap.
    const int isEnemy = std::min(store.get(key::isEnemy), stage::kEnemyKinds);
    if (isEnemy < 1)
        return;
    // Kind 2 is saved as 3 and needs 15 taps. The 15th starts the exit, and so does each later one
    // until finishRepel resets tapCount; isEnemyMove lets just the first through.
    if (++tapCount >= kPredators.at(isEnemy - 1).taps)
        start(stopEnemyCoroutine(isEnemy));
    store.save(key::MorqiPoint, _GameManager->MorqiPoint);
}

Routine LotteryEnemy::stopEnemyCoroutine(int _enemyID) {
    const int kind = _enemyID - 1;
    if (std::exchange(isEnemyMove, true))
        co_return;
    for (const SceneObject& bubble : _Growth->enemyPanelObj_List)
        bubble.hide();
    drawNextEnemy();
    co_await realTime(0.5s);

    _Mornaquid->player.setPosition(_Mornaquid->MovePosition_right3.position());
    // Waiting for the withdrawal keeps isEnemy set until the enemy has gone, which holds back the
    // next one.
    co_await _automaticSubdue->withdrawalEnemyCoroutine(EnemyObjList.at(kind));
    co_await realTime(0.5s);

    // This has to run before finishRepel, which zeroes the costume number that isSunburnt looks
    // at.
    _Equipment->MorQiModel.parameter("hiyake").setShown(isSunburnt());
    co_await _Mornaquid->fadeInMorQi();
    finishRepel(kind);
}

void LotteryEnemy::finishRepel(int kind) {
    _Equipment->currentEquipment = 0;
    store.save(key::EquipmentID, 0);
    isEnemyMove = false;
    store.save(key::isEnemy, 0);
    const IntKey repels = key::BleakEnemy.at(kind);
    store.save(repels, saturatedSum(store.get(repels), 1));
    catchIllnessFrom(kind);
    _GameManager->earnPoints(kPredators.at(kind).reward);

    tapCount = 0;
    for (const SceneObject& object : _Growth->closeList)
        object.hide();
    _GameManager->nichijyoButton.show();
    _ToyController->refreshToyButton();
    // Eels whose film the enemy broke into have come on duty during the attack, with nothing planned.
    _LocalNotificationManager->SetNotice();
}

void LotteryEnemy::catchIllnessFrom(int kind) {
    // Kinds 2 and 3 carry kHealthy and return before the roulette is asked, so only the first two
    // can pass on an illness.
    const int illness = kPredators.at(kind).illness;
    if (illness == heat::kHealthy || !_disease->isCold_roulette())
        return;
    store.save(key::isHeat, illness);
    _Equipment->refreshOverlays();
    _audioManager->changeBGM(Music::Normal);
}

void LotteryEnemy::checkGrowth() {
    if (_Growth->GrowthPoint >= stage::kEndOfLifeMinute)
        _Growth->reincarnationKeep();
    const int rank = _Growth->getGrowth();

    if (!_ToyController->anyCrabEaten())
        _ToyController->ToyOffButton.setShown(stage::isAdult(rank));
    _Growth->GrowthRank = rank;
    _GameManager->showBabySitterButton();
    _Growth->showStagePicture();
    store.save(key::GrowthPoint, _Growth->GrowthPoint);
    store.save(key::GrowthRank, rank);
    store.save(key::isEnemy, 0);
    _tabController->adjustmentTab();
    // This replaces the battle stage that attack set with stage::ofEnemy.
    _Growth->GrowthPlayer(rank);
}

void LotteryEnemy::ChangeMorQiSize(float _size) {
    togeSizeText.setText((std::ostringstream{} << _size).str());

    // A larger creature stands further back from the enemy.
    const Vec2 battlePosition{kStepBack * _size, _Mornaquid->battlePlayerPosition.position().y};
    // The place and the scales are worked out from constants, apart from y, which stays as it is,
    // so repeated calls do not add up. At size 5, x is -1, the body's scale 250 and a small
    // spine's 0.74.
    _Mornaquid->battlePlayerPosition.setPosition(battlePosition);
    _Mornaquid->adult_player.setScale(kBodyScale * _size);
    _Growth->kirakira.setScale(kSparkleScale * _size);
    for (int number = 0; const SceneObject& spine : _automaticSubdue->togeImageObjList) {
        spine.setPosition(battlePosition);
        spine.setScale((Spine{number++} < Spine::Great ? kSpineScale : kGreatSpineScale) * _size);
    }
}

void LotteryEnemy::ChangeMorQiSize_onSlider(const Slider& _togeSlider) {
    ChangeMorQiSize(_togeSlider.value());
}

} // namespace morqi
