/*
 * Plays the scene in which an enemy appears, is struck by a thrown spine or spared, changes its
 * face and backs out of sight. The public calls choose a pose, an optional spine and a closing
 * face, and `play` starts one coroutine that awaits the appearance, the throw, the face and the
 * retreat in turn. An empty spine skips the steps of the throw. `StartMethod_automaticSubdue` has
 * to run once beforehand, as it fills the parameter lists that the steps index. `withdrawalEnemy`
 * is a shorter exit of its own, without pose, throw or face.
 */
#include "game/enemy/AutomaticSubdue.h"

#include "game/core/AudioManager.h"
#include "game/core/Ramp.h"
#include "game/creature/Mornaquid.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/ui/TabController.h"

namespace morqi {
namespace {

/// In local pixels, well above the screen.
constexpr float kThrowHeight = 2000;

/// From hidden to shown.
Routine rampUp(Parameter parameter, Wait pause) {
    return ramp(std::move(parameter), 3, 20, pause);
}

// Returns at once with the tween still running, so the callers wait the same 1 s before they hide
// the object. `InBack` draws back a little before it leaves.
void backOut(const SceneObject& object, Vec2 from) {
    object.localMoveTo(from + AutomaticSubdue::kOutOfSight, 1s).ease(Ease::InBack);
}

} // namespace

void AutomaticSubdue::StartMethod_automaticSubdue() {
    // An enemy's kind is its index in this list, so the entries must keep the order of
    // `enemyModelList`.
    for (const Model& model : enemyModelList)
        enemyParameters.push_back({.Banban = model.parameter("banban_on_off"),
                                   .Morqi = model.parameter("morqi_on_off"),
                                   .Pien = model.parameter("pien"),
                                   .Happy = model.parameter("happy"),
                                   .Iyasou = model.parameter("iyasou"),
                                   .Jara = model.parameter("jara"),
                                   .Albino = model.parameter("albino"),
                                   .Melanin = model.parameter("melanin")});
    // In the order of the enemy kinds, which `setTogeParameter` uses as the index.
    for (const char* id : {"ano_off_on", "dan_off_on", "heriko_off_on", "camero_off_on"})
        togeParameterList_Enemy.push_back(togeModel.parameter(id));
    // Indexed by the number of a `Spine`, so the ids must keep the order of that enum.
    for (const char* id : {"mame_off_on", "syain_off_on"})
        togeParameterList_Event.push_back(togeModel.parameter(id));
    togeParameter = togeModel.parameter("sasaru");
}

void AutomaticSubdue::breakEnemy(int _enemyID) {
    _Mornaquid->player.killTweens();
    play(_enemyID, EnemyPose::Breaking, Spine::Plain, EnemyFace::Tearful);
}

void AutomaticSubdue::breakEnemy_Rose(int _enemyID) {
    play(_enemyID, EnemyPose::Breaking, Spine::Rose, EnemyFace::Tearful);
}

void AutomaticSubdue::AvoidanceEnemy(int _enemyID) {
    play(_enemyID, EnemyPose::Avoiding, std::nullopt, EnemyFace::Happy);
}

void AutomaticSubdue::AvoidanceEnemy_Jara(int _enemyID) {
    play(_enemyID, EnemyPose::Jingling, std::nullopt, EnemyFace::Happy);
}

void AutomaticSubdue::AvoidanceEnemy_Rap(int _enemyID) {
    play(_enemyID, EnemyPose::Rapping, std::nullopt, EnemyFace::Happy);
}

void AutomaticSubdue::play(int kind, EnemyPose pose, std::optional<Spine> spine, EnemyFace face) {
    _Mornaquid->KillTweener();
    start(AutomaticSubdue_TemplateCoroutine(kind, pose, spine, face));
}

Routine AutomaticSubdue::AutomaticSubdue_TemplateCoroutine(int _enemyID, EnemyPose _initializeFacialID,
                                                           std::optional<Spine> _isThrowing,
                                                           std::optional<EnemyFace> _isChangeFacial) {
    IsMoving = true;
    co_await appearanceEnemy(_enemyID, _initializeFacialID, _isThrowing);
    if (_isThrowing)
        co_await throwingToEnemy(*_isThrowing);
    if (_isThrowing || _isChangeFacial)
        co_await realTime(1s);

    // A startled enemy goes through two faces: this one, and then the tearful one, which the
    // assignment hands to the test below.
    if (_isChangeFacial == EnemyFace::Startled) {
        _audioManager->playSE(Effect::EnemyAppears);
        co_await ChangeFacial(_enemyID, EnemyFace::Startled, 1s);
        _isChangeFacial = EnemyFace::Tearful;
    }
    if (_isChangeFacial)
        co_await ChangeFacial(_enemyID, *_isChangeFacial, 1s);

    co_await retreatEnemyCoroutine(_enemyID, _isThrowing);
    IsMoving = false;
    _tabController->adjustmentTab();
}

Routine AutomaticSubdue::appearanceEnemy(int _enemyID, EnemyPose _initializeFacialID,
                                         std::optional<Spine> _isThrowing) {
    const SceneObject enemy = _lotteryEnemy->EnemyObjList.at(_enemyID);
    const Vec2 base = _Mornaquid->enemyList.at(_enemyID).position();
    enemy.show();
    // Shown out of sight first, so that pose, face and spine are set before the enemy takes its
    // place. Each of those steps lets a frame pass.
    enemy.setPosition(base + kOutOfSight);
    co_await FacialManagement(_initializeFacialID);
    co_await ResetFacialParameter();
    if (_isThrowing) {
        co_await setTogeParameter(_enemyID, *_isThrowing);
        standing(*_isThrowing).show();
    }
    enemy.setPosition(base);
    co_await nextFrame();

    // Undone at the end of `retreatEnemyCoroutine`, which calls `stopMove(false)` and puts the
    // normal music back.
    _Mornaquid->stopMove(true);
    _Mornaquid->SetEnemyPosition();
    _audioManager->changeBGM(Music::Battle);
}

Routine AutomaticSubdue::FacialManagement(EnemyPose _FacialType) {
    const Colour colour{store.get(key::isAlbino)};
    // Relies on the order of `EnemyPose`. A pose outside the range leaves the three parameters
    // below as they are and gets just the colour. `Avoiding`, for one, shows `Morqi` and hides
    // `Banban` and `Jara`.
    const bool isKnown = _FacialType >= EnemyPose::Attacking && _FacialType <= EnemyPose::Jingling;
    for (const EnemyParameters& enemy : enemyParameters) {
        if (isKnown) {
            enemy.Morqi.setShown(_FacialType != EnemyPose::Attacking);
            enemy.Banban.setShown(_FacialType != EnemyPose::Avoiding);
            enemy.Jara.setShown(_FacialType == EnemyPose::Jingling);
        }
        enemy.Albino.setShown(colour == Colour::Albino);
        enemy.Melanin.setShown(colour == Colour::Melanin);
    }
    co_await nextFrame();
}

Routine AutomaticSubdue::ResetFacialParameter() {
    for (const EnemyParameters& enemy : enemyParameters)
        for (const Parameter& face : {enemy.Pien, enemy.Happy, enemy.Iyasou})
            face.setShown(false);
    co_await nextFrame();
}

Routine AutomaticSubdue::ChangeFacial(int _enemyID, EnemyFace _facialID, Seconds _waitTime) {
    co_await endThrowing();
    const EnemyParameters& enemy = enemyParameters.at(_enemyID);
    // In the order of `EnemyFace`, whose number is the index. `Startled` has no parameter here and
    // is only waited out.
    const std::array faces{enemy.Pien, enemy.Happy, enemy.Iyasou};
    if (_facialID != EnemyFace::Startled)
        co_await rampUp(faces.at(static_cast<int>(_facialID)), realTime(0.01s));
    co_await realTime(_waitTime);
}

Routine AutomaticSubdue::setTogeParameter(int _enemyID, Spine _togeID) {
    for (const auto* list : {&togeParameterList_Enemy, &togeParameterList_Event})
        for (const Parameter& parameter : *list)
            parameter.setShown(false);
    // Without this the next throw would ramp on from where the last one stuck.
    togeParameter.setShown(false);
    // The enemy's own part is shown for each throw, and a spine other than `Plain` adds one from
    // the event list.
    togeParameterList_Enemy.at(_enemyID).setShown(true);
    if (_togeID != Spine::Plain)
        togeParameterList_Event.at(static_cast<int>(_togeID)).setShown(true);
    co_await nextFrame();
}

Routine AutomaticSubdue::throwingToEnemy(Spine _togeID) {
    co_await realTime(1s);
    _audioManager->playSE(Effect::SpineThrown);
    standing(_togeID).localMoveYTo(kThrowHeight, 1s);
    // The rise takes 1 s of this, so the standing spine is out of view for 0.8 s before the flying
    // one appears.
    co_await realTime(1.8s);
    if (_togeID == Spine::Great)
        _audioManager->playSE(Effect::GreatSpine);
    hideStandingSpines();

    // Read as local pixels, a world position is almost the parent's centre: the top of the enemy's head.
    const SceneObject flying = _lotteryEnemy->togeObject;
    flying.show();
    flying.setPosition(_lotteryEnemy->togePosition_before.position());
    // `InQuint` starts slowly and is fastest at the end, where the sound of the hit follows. The
    // wait below must match the tween's 1.3 s.
    flying.localMoveTo(flying.position(), 1.3s).ease(Ease::InQuint);
    co_await realTime(1.3s);

    _audioManager->playSE(Effect::SpineHits);
    co_await rampUp(togeParameter, nextFrame());
}

Routine AutomaticSubdue::retreatEnemyCoroutine(int _enemyID, std::optional<Spine> _isThrowing) {
    const SceneObject enemy = _lotteryEnemy->EnemyObjList.at(_enemyID);
    const SceneObject flying = _lotteryEnemy->togeObject;
    // Kept because `backOut` moves the enemy away. It is put back here once hidden.
    const Vec2 place = enemy.position();
    _audioManager->playSE(Effect::EnemyRetreats);
    backOut(enemy, place);
    if (_isThrowing)
        backOut(flying, place);
    co_await realTime(1s);
    co_await ResetFacialParameter();
    enemy.hide();
    enemy.setPosition(place);

    if (_isThrowing) {
        hideStandingSpines();
        co_await realTime(0.1s);
        // The throw left this spine high above the screen, so it is returned, while hidden, to
        // where it stands.
        standing(*_isThrowing).setPosition(_Mornaquid->battlePlayerPosition.position());
        flying.hide();
        flying.setPosition(place);
    }

    _Mornaquid->isLeft = false;
    _Mornaquid->stopMove(false);
    _lotteryEnemy->checkGrowth();
    _audioManager->changeBGM(Music::Normal);
}

void AutomaticSubdue::withdrawalEnemy(const SceneObject& _enemyObj) {
    _enemyObj.show();
    start(withdrawalEnemyCoroutine(_enemyObj));
}

// Takes the object by value, since the reference given to `withdrawalEnemy` may be gone before the
// second is over.
Routine AutomaticSubdue::withdrawalEnemyCoroutine(SceneObject _enemyObj) {
    const Vec2 place = _enemyObj.position();
    backOut(_enemyObj, place);
    co_await realTime(1s);
    _enemyObj.hide();
    isWithdrawalEnemy = true;
    _Mornaquid->stopMove(false);
    // The object is hidden by now, so its jump back is not seen.
    _enemyObj.setPosition(place);
}

const SceneObject& AutomaticSubdue::standing(Spine spine) const {
    return togeImageObjList.at(static_cast<int>(spine));
}

// Hides the whole list, so a caller need not know which spine was standing.
void AutomaticSubdue::hideStandingSpines() const {
    for (const SceneObject& spine : togeImageObjList)
        spine.hide();
}

} // namespace morqi
