// Which body is shown, and how large: an egg, the baby, the adult, or an enemy in the creature's place.

#include "game/creature/Growth.h"

#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/costume/Equipment.h"
#include "game/creature/Mornaquid.h"
#include "game/enemy/AutomaticSubdue.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/tank/AquariumController.h"
#include "game/ui/TabController.h"
#include "game/visitor/Yadokashi.h"

namespace morqi {
namespace {

/// The keys of the creature's two cries, in the order of the draw.
constexpr std::array kCries{"enemy.dying", "enemy.help"};

} // namespace

// The index is the stage code: eggs from 0, then the baby, the adult up to code 9, and the enemies
// from 10. It has to run before the first GrowthPlayer, because swapBody looks the body up here.
void Growth::SetGrowthList() {
    GrowthList = EggObjList;
    GrowthList.push_back(BabyObj);
    // The unused codes hold the adult too, so that the enemies follow at their own codes.
    GrowthList.resize(stage::kFirstEnemy, AdultObj);
    GrowthList.insert(GrowthList.end(), EnemyObjList.begin(), EnemyObjList.end());

    _Mornaquid->adult_player = AdultObj;
    _Equipment->MorQiModel = AdultObj;
    _Equipment->BabyMorQiModel = BabyObj;
    _lotteryEnemy->EnemyObjList = EnemyObjList;
    _automaticSubdue->togeModel = Model(_lotteryEnemy->togeObject);
    _automaticSubdue->enemyModelList = std::vector<Model>(EnemyObjList.begin(), EnemyObjList.end());
}

void Growth::GrowthPlayer(int growthRank) {
    start(GrowthPlayerCoroutine(growthRank));
}

// The code, the music and the header picture change at once. The body follows a frame later,
// chosen by the argument, so another call in between does not alter it.
Routine Growth::GrowthPlayerCoroutine(int growthRank) {
    GrowthRank = growthRank;
    store.save(key::GrowthRank, GrowthRank);
    showStagePicture();
    if (store.get(key::isYokokujyo) == 1 && GrowthRank >= stage::kAdult) {
        store.save(key::isYokokujyo, 0);
        _Yadokashi->Yokokujyo.hide();
    }
    _AquariumController->ReloadTheme();
    for (const SceneObject& bubble : enemyPanelObj_List)
        bubble.hide();

    if (stage::isEnemy(growthRank)) {
        _Mornaquid->stopMove(true);
        // Saved before the cry and the entrance, which both read isEnemy. Code 12 is kind 2 and is
        // saved as 3; 0 stands for no enemy.
        store.save(key::isEnemy, stage::enemyKind(growthRank) + 1);
        _audioManager->changeBGM(Music::Battle);
        EnemyCommentRoulette();
    } else {
        store.save(key::isEnemy, 0);
        if (!_automaticSubdue->IsMoving) {
            _audioManager->changeBGM(Music::Normal);
            SetSize();
        }
    }
    if (stage::isEgg(growthRank))
        wakeEgg();
    _tabController->adjustmentTab();

    co_await nextFrame();
    swapBody(growthRank);
}

void Growth::wakeEgg() {
    _GameManager->isSleep = false;
    store.save(key::isSleep, 0);
    _Equipment->refreshOverlays();
    _GameManager->sleepButton_on.hide();
    _GameManager->nightImage.hide();
}

void Growth::swapBody(int growthRank) {
    const SceneObject& body = GrowthList.at(growthRank);
    // Growth calls GrowthPlayer every minute, and without this return an enemy would repeat its
    // entrance from outside each time. The adult's stages share one body, so passing between them
    // swaps nothing. A body hidden meanwhile is shown again.
    if (CurrentGrowth == body && body.isShown())
        return;
    if (CurrentGrowth)
        CurrentGrowth.hide();
    CurrentGrowth = body;
    if (stage::isEnemy(growthRank))
        ShowEnemy(body);
    else
        body.show();
}

void Growth::SetSize() {
    const bool sizeIsFixed =
        store.get(key::isMaximumMorQiSize) == 1 && store.get(key::GrowthPoint) >= stage::kFullGrownMinute;
    // Below the full-grown minute the size follows the stage, so a code of 3 gives 2, and
    // GrowthRank must already be set. From then on the saved size counts, calculated first if it
    // is not yet fixed.
    if (!sizeIsFixed && GrowthPoint < stage::kFullGrownMinute)
        _lotteryEnemy->ChangeMorQiSize(static_cast<float>(GrowthRank - 1));
    else
        showFinalSize(sizeIsFixed);
}

void Growth::showFinalSize(bool sizeIsFixed) {
    if (!sizeIsFixed)
        _GameManager->MaximumMorQiCalculation();
    _lotteryEnemy->ChangeMorQiSize(static_cast<float>(store.get(key::MaximumMorQiSize)));
}

void Growth::showStagePicture() {
    _genePanelImage.setSprite(tables.genePanel.nameButtonList.at(GrowthRank));
}

void Growth::checkNightTab() {
    // GrowthRank would not do: under attack it holds 10 or more even for a baby, which would then
    // get the adult's nightcap.
    const char* nightcap = getGrowth() < stage::kAdult ? "icons/nightcap-baby" : "icons/nightcap";
    NightEquipmentButtonCloseImage.setSprite(nightcap);
    NightEquipmentButtonImage.setSprite(nightcap);
}

// Enemies

void Growth::ShowEnemy(const SceneObject& enemyObj) {
    start(SetEnemyCoroutine(enemyObj));
}

// Takes the handle by value because the routine can outlive the caller's reference.
Routine Growth::SetEnemyCoroutine(SceneObject enemyObj) {
    hideEnemies();
    // The number may be back at 0 after the frame's wait in GrowthPlayerCoroutine; the clamp turns
    // that into index 0, so the lookup stays in range.
    const int kind = std::clamp(store.get(key::isEnemy), 1, stage::kEnemyKinds) - 1;
    const Vec2 stand = _Mornaquid->enemyList.at(kind).position();
    // It waits outside until its face has been set.
    enemyObj.setPosition(stand + AutomaticSubdue::kOutOfSight);
    co_await nextFrame();
    enemyObj.show();
    co_await nextFrame();
    co_await _automaticSubdue->FacialManagement(EnemyPose::Attacking);
    co_await nextFrame();
    enemyObj.setPosition(stand);
}

void Growth::hideEnemies() const {
    for (const SceneObject& enemy : EnemyObjList)
        enemy.hide();
}

void Growth::EnemyCommentRoulette() {
    // Only the first two enemies leave the creature the breath to cry out.
    const int enemyNumber = store.get(key::isEnemy);
    enemyPanelObj_List.at(0).setShown(enemyNumber == 1);
    enemyPanelObj_List.at(1).setShown(enemyNumber == 2);
    // The upper bound is never drawn, so two cries give 0 or 1; both captions get the same one.
    const char* cry = kCries.at(secureRandom.GetSecureRandomNumber(0, kCries.size()));
    for (const Image& caption : enemyPanelImage_List)
        caption.setSprite(cry);
}

} // namespace morqi
