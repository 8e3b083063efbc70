/*
 * Brings a scene up from the store in two parts. Loading the scene repairs the saved values, then
 * prepares a new game or fetches the news, and adjusts older totals. The start-up starts the
 * components, copies saved counters into their fields, and then rebuilds the screen from the store
 * and those fields together. Steps hand results to each other only through the store and the
 * components, so their order matters: a later step reads flags that an earlier one has cleared, or
 * fields that it has filled.
 */
#include "game/core/StartMethod.h"

#include "game/core/AudioManager.h"
#include "game/core/DeathManagement.h"
#include "game/core/DebugScript.h"
#include "game/core/GameManager.h"
#include "game/core/Numbers.h"
#include "game/core/SavedRanges.h"
#include "game/costume/Equipment.h"
#include "game/creature/Disease.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/enemy/AutomaticSubdue.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/event/Moon.h"
#include "game/event/eventScript.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/online/CheckInternet.h"
#include "game/online/GetNews.h"
#include "game/online/Okimono.h"
#include "game/records/AchieveController.h"
#include "game/records/generationSave.h"
#include "game/tank/AquariumController.h"
#include "game/tank/EbiManager.h"
#include "game/tank/WaterQuality.h"
#include "game/ui/TabController.h"
#include "game/visitor/ToyController.h"
#include "platform/Device.h"

namespace morqi {

void StartMethod::onSceneLoad() {
    // The steps below compare saved numbers to decide what to do, so the ranges are put right
    // before the first of them.
    bringIntoRange(store);
    guard("[Awake] 初回起動処理エラー: ", [&] { HandleInitialStartup(); });
    guard("[Awake] バッジ処理エラー: ", [&] { HandleBadgeMigration(); });
    guard("[Awake] おきもの初期化エラー: ", [&] { InitOkimono(); });
    guard("[Awake] バージョン表示エラー: ", [&] { ShowVersionText(); });
    guard("[Awake] 成長リスト設定エラー: ", [&] { _Growth->SetGrowthList(); });
    guard("[Awake] ネット接続確認エラー: ", [] { CheckInternet::GetInternet(); });
}

void StartMethod::HandleInitialStartup() {
    // An empty uuid marks a save that has never been started. The answer is kept in a variable
    // because uuid is filled in a few lines further on, and the second test in this method would
    // otherwise come out false.
    const bool isFirstStart = store.get(key::uuid).empty();
    if (isFirstStart) {
        stamp(key::Last_at);
        store.set(key::uuid, services.random.guid());
        store.set(key::install_ver, services.device.appVersion());
        store.set(key::wabi, 1);
        store.save(key::FirstPlay, 1);
    } else {
        _getNews->StartMethod_GetNews();
    }
    // A new game reloads its scene while it makes its files. The guide stays until the player closes it.
    HowUsePanel.setShown(store.get(key::FirstPlay) == 1);
    if (isFirstStart)
        _Growth->GrowthPlayer(stage::kFirstEgg);
}

void StartMethod::HandleBadgeMigration() {
    // The flag is saved after the work, so an exception on the way leaves the step to be done at
    // the next load. Repeating it does no harm: with 5 deaths in total, a share of 8 becomes 5 and
    // stays 5, and a share of 3 is not changed.
    if (store.get(key::ver1_6_4) == 0) {
        for (const IntKey share : {key::NumberOfDeaths_adult, key::NumberOfDeaths_baby})
            store.set(share, std::min(store.get(share), store.get(key::NumberOfDeaths)));
        store.save(key::ver1_6_4, 1);
    }
    if (store.get(key::ver1_6_9) == 0) {
        constexpr int kLastUnfinishedPainting = 3;
        constexpr int kFinishingMinutes = 30;
        const int minutes = store.get(key::kaiga_houchi_jikan);
        // A completion value of 3 with 30 minutes gives a score of 30. A value of 4, or a time of
        // 29 minutes, leaves the score as it was.
        if (store.get(key::completion_kaiga) <= kLastUnfinishedPainting && minutes >= kFinishingMinutes)
            store.set(key::kaiga_Score, minutes);
        store.save(key::ver1_6_9, 1);
    }
}

void StartMethod::InitOkimono() {
    _okimono->wabiDataArrangement();
    _okimono->setInitialOkimono();
}

void StartMethod::ShowVersionText() {
    VersionText.setText("Version:" + services.device.appVersion());
}

// SaveEachElement has to come before the growth status and the position, which read the fields it
// fills. The growth status comes before the position, since it may wake the creature and so change
// where it is put. checkBeBorn comes last because it clears BeBorn, which the second step still
// has to see.
void StartMethod::StartupProcess() {
    guard("[Startup] タイムトラベル確認エラー: ", [&] { CheckTimeTravel(); });
    guard("[Startup] BeBorn初期化エラー: ", [&] { ResetEnemyFlagIfBeBorn(); });
    guard("[Startup] StartMethod呼び出しエラー: ", [&] { CallStartMethods(); });
    guard("[Startup] 実績獲得エラー: ", [&] { _AchieveController->GetAchievement(0); });
    guard("[Startup] ローカライズエラー: ", [&] { translationMethod(); });
    guard("[Startup] Holdbox読み出しエラー: ", [&] { SaveEachElement(); });
    guard("[Startup] 名前表示エラー: ", [&] { showMorQiName(); });
    guard("[Startup] 成長状態表示エラー: ", [&] { ShowGrowthStatusIfAlive(); });
    guard("[Startup] 初期位置設定エラー: ", [&] { setInitialPosition(); });
    guard("[Startup] 感情表示Coroutineエラー: ", [&] { StartEmotionDisplayCoroutine(); });
    guard("[Startup] パネル画像設定エラー: ", [&] { SetupGenePanel(); });
    guard("[Startup] タブ調整エラー: ", [&] { _tabController->adjustmentTab(); });
    guard("[Startup] MP表示エラー: ", [&] { showMorQiPoint(); });
    guard("[Startup] ホタテCoroutineエラー: ", [&] { start(_GameManager->checkBabySitter()); });
    guard("[Startup] ステータス初期化エラー: ", [&] { _GameManager->SetStatus(); });
    guard("[Startup] 好み抽選エラー: ", [&] { CheckFoodPreference(); });
    guard("[Startup] 新規誕生イベントエラー: ", [&] { checkBeBorn(); });
}

void StartMethod::CheckTimeTravel() {
    if (store.get(key::isDead) == 0)
        _GameManager->checkTimeTravel();
}

// A creature about to be born has no attack to resume, so the flag goes before
// ShowCurrentGrowthStatus can act on it.
void StartMethod::ResetEnemyFlagIfBeBorn() {
    if (store.get(key::BeBorn) == 1)
        store.save(key::isEnemy, 0);
}

void StartMethod::CallStartMethods() {
    // Each call names its component once, so what is recorded is what was started.
    const std::initializer_list<std::function<void()>> starts{
        [&] { starting(*_Moon).StartMethod_moon(); },
        [&] { starting(*_eventScript).StartMethod_eventScript(); },
        [&] { starting(*_Equipment).StartMethod_Equipment(); },
        [&] { starting(*_AquariumController).StartMethod_AquariumController(); },
        [&] { starting(*_generationSave).StartMethod_GenerationSave(); },
        [&] { starting(*_Growth).StartMethod_Growth(); },
        [&] {
            // Here a routine is started in place of a start method, and it is started on the water
            // component, not on this one.
            WaterQuality& water = starting(*_WaterQuality);
            water.start(water.dirtCountCoroutine());
        },
        [&] { starting(*_EbiManager).StartMethod_EbiManager(); },
        [&] { starting(*_LocalNotificationManager).StartMethod_LocalNotificationManager(); },
        [&] { starting(*_Mornaquid).StartMethod_Mornaquid(); },
        [&] { starting(*_automaticSubdue).StartMethod_automaticSubdue(); },
        [&] { starting(*_hunger).StartMethod_hunger(); },
        [&] { starting(*_lotteryEnemy).StartMethod_LotteryEnemy(); },
        [&] { starting(*_audioManager).StartMethod_AudioManager(); },
        [&] { starting(*_ToyController).StartMethod_ToyController(); },
        [&] { starting(*_AchieveController).StartMethod_AchieveController(); },
    };
    const std::string line = "[CallStartMethods] 各コンポーネントの初期化を開始";
    int number = 0;
    // The number is logged before each start, and one guard surrounds the whole loop. An exception
    // therefore ends the loop, and the last number in the log tells which start it came from.
    for (const auto& startComponent : starts) {
        DebugScript::DebugLog(line + std::to_string(++number));
        startComponent();
    }
    // This closing line carries a number one above the last start, and appears only when all of
    // them have returned.
    DebugScript::DebugLog(line + std::to_string(++number));
}

void StartMethod::translationMethod() {
    historyTitleText.setFont(tables.fonts.fontlist[language()]);
    historyTitleText.setText(text("records.title"));
}

// From here on showStage, showEndOfLife and setInitialPosition read these fields, not the store.
// As the components have been started by now, anything their start methods put in these fields is
// replaced by the saved value.
void StartMethod::SaveEachElement() {
    _hunger->BabySitterTime = store.get(key::BabySitterTime);
    _hunger->hungerPoint = store.get(key::hungerPoint);
    _WaterQuality->dirtPoint = store.get(key::dirtPoint);
    _EbiManager->AutoCleanTime = store.get(key::AutoCleanTime);
    _Growth->GrowthPoint = store.get(key::GrowthPoint);
    _Growth->GrowthRank = store.get(key::GrowthRank);
}

void StartMethod::showMorQiName() {
    if (store.get(key::morqiName).empty())
        store.set(key::morqiName, key::morqiName.fallback);
    _GameManager->showName();
}

void StartMethod::showMorQiPoint() {
    // A negative balance becomes positive. The sign is dropped on a double because the smallest
    // int has no positive counterpart: -2147483648 becomes 2147483648, which is then held at
    // 2147483647. The field and the store both get the result.
    _GameManager->MorqiPoint = saturated(std::abs(1.0 * store.get(key::MorqiPoint)));
    store.set(key::MorqiPoint, _GameManager->MorqiPoint);
    _GameManager->showPoints();
}

void StartMethod::ShowGrowthStatusIfAlive() {
    if (store.get(key::isDead) == 0)
        ShowCurrentGrowthStatus();
}

void StartMethod::ShowCurrentGrowthStatus() {
    // A saved attack is resumed only while the creature is awake, the night image is hidden and
    // isReincarnation is 0. In any other case control falls through, and the attack is dropped
    // with its flag. The notification call is made either way.
    if (store.get(key::isEnemy) > 0) {
        _LocalNotificationManager->UnsetChinnanago();
        if (store.get(key::isSleep) == 0 && !_GameManager->nightImage.isShown() &&
            store.get(key::isReincarnation) == 0) {
            resumeAttack();
            return;
        }
    }
    store.set(key::isEnemy, 0);
    _audioManager->changeBGM(Music::Normal);
    _GameManager->nichijyoButton.show();
    _GameManager->breakEnemyButton.hide();
    showStage();
    showHelperButtons();
    showEndOfLife();
}

void StartMethod::resumeAttack() {
    _Mornaquid->stopMove(true);
    _Mornaquid->SetEnemyPosition();
    // isEnemy counts from 1, with 0 for no enemy, while ofEnemy is given a number from 0, so a
    // saved 1 becomes 0. The caller has already made sure that the flag is above 0.
    _Growth->GrowthPlayer(stage::ofEnemy(store.get(key::isEnemy) - 1));
    _audioManager->changeBGM(Music::Battle);
    _Growth->EnemyCommentRoulette();
    _GameManager->nichijyoButton.hide();
    _GameManager->breakEnemyButton.show();
}

void StartMethod::showStage() {
    // Showing an enemy's code would bring back the attack that was just dropped.
    const int rank = stage::isEnemy(_Growth->GrowthRank) ? _Growth->getGrowth() : _Growth->GrowthRank;
    _Growth->GrowthPlayer(rank);
    if (stage::isEgg(rank)) {
        // This changes the saved sleep flag, which setInitialPosition reads later in the start-up.
        turnOnTheLight();
    } else if (rank == stage::kFullGrown) {
        // Full growth is tested ahead of the other adults, so that its size comes from the store
        // and not from the rank. If the flag says that no size has been worked out yet, that is
        // done first, because the next statement reads it.
        if (store.get(key::isMaximumMorQiSize) == 0)
            _GameManager->MaximumMorQiCalculation();
        _lotteryEnemy->ChangeMorQiSize(static_cast<float>(store.get(key::MaximumMorQiSize)));
    } else if (stage::isAdult(rank)) {
        _lotteryEnemy->ChangeMorQiSize(static_cast<float>(rank - 1));
    }
}

void StartMethod::showHelperButtons() {
    _GameManager->showBabySitterButton();
    // bringIntoRange holds this flag to 0 or 1, so exactly one of the two buttons is shown.
    _GameManager->ChinnanagoButtonObj_ON.setShown(store.get(key::IsChinnanago) == 0);
    _GameManager->ChinnanagoButtonObj_OFF.setShown(store.get(key::IsChinnanago) == 1);
}

void StartMethod::showEndOfLife() {
    // Both conditions are needed, and the points are those in the field. This runs after showStage
    // because the full-grown picture has to replace the one shown for the saved rank.
    if (store.get(key::isReincarnation) != 1 || _Growth->GrowthPoint < stage::kEndOfLifeMinute)
        return;
    _Growth->kirakira.show();
    _GameManager->ReincarnationButton.show();
    _Growth->GrowthPlayer(stage::kFullGrown);
    if (store.get(key::isMaximumMorQiSize) == 1)
        _lotteryEnemy->ChangeMorQiSize(static_cast<float>(store.get(key::MaximumMorQiSize)));
}

// An egg never sleeps.
void StartMethod::turnOnTheLight() {
    // The field, the saved flag and the two images change together. ShowCurrentGrowthStatus looks
    // at both the flag and the night image, and one left behind would keep an attack from being
    // resumed.
    _GameManager->isSleep = false;
    store.save(key::isSleep, 0);
    _GameManager->sleepButton_on.hide();
    _GameManager->nightImage.hide();
}

void StartMethod::setInitialPosition() {
    const SceneObject& player = _Mornaquid->player;
    // Colour is tested before health, so a coloured creature that is ill and asleep goes to the
    // albino position and isHeatSleeping is not set. An egg skips this branch whatever its colour.
    if (Colour{store.get(key::isAlbino)} != Colour::Normal && !stage::isEgg(_Growth->GrowthRank)) {
        player.setPosition(Albino_StartPosition.position());
    } else if (store.get(key::isHeat) != heat::kHealthy && store.get(key::isSleep) == 1) {
        _Mornaquid->isHeatSleeping = true;
        player.setPosition(_hunger->ricePoint.position());
    }
    // Whatever its colour or health, the babysitter has it.
    if (store.get(key::isDead) == 0 && _hunger->BabySitterTime > 0) {
        player.setPosition(_hunger->ricePoint.position());
        player.hide();
    }
}

void StartMethod::StartEmotionDisplayCoroutine() {
    start(_Equipment->emotionDisplayChangeCoroutine());
    start(_Equipment->emotionDisplayChangeCoroutine());
}

void StartMethod::SetupGenePanel() {
    _Growth->showStagePicture();
}

void StartMethod::CheckFoodPreference() {
    // Zero means that nothing has been drawn yet, so a creature that has its liking keeps it from
    // one start to the next.
    if (store.get(key::like_food) == 0)
        _GameManager->rouletteLikes();
}

void StartMethod::checkBeBorn() {
    // BeBorn is cleared below, so the draws at the end are made once for a birth and the next
    // start-up leaves them alone.
    if (store.get(key::BeBorn) != 1)
        return;
    store.clear(key::isKani);
    // The toy controller was started earlier in this start-up, so its field is reset along with
    // the saved value.
    _ToyController->isActiveKani = 0;
    stamp(key::Last_at);
    store.clear({key::BeBorn, key::isFat});
    turnOnTheLight();

    start(_deathManagement->InfoNews(text("birth")));
    if (store.get(key::ReincarnationAfter) == 1) {
        _audioManager->playSE(Effect::Birth);
        _Growth->GrowthPlayer(stage::kFirstEgg);
        store.save(key::ReincarnationAfter, 0);
    }
    start(_Equipment->emotionDisplayChangeCoroutine());
    // Drawn even if like_food is already set, since that value may belong to the life before.
    // CheckFoodPreference draws only when it is 0.
    _GameManager->rouletteLikes();
    _GameManager->rouletteAlbino();
    _GameManager->roulettePersonality();
}

} // namespace morqi
