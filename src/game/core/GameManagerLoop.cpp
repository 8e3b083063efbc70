// The main loop, which makes a pass about once a second, and what leaving and returning set off.

#include "game/core/GameManager.h"

#include "game/core/DeathManagement.h"
#include "game/core/DebugScript.h"
#include "game/core/Numbers.h"
#include "game/costume/Equipment.h"
#include "game/creature/Disease.h"
#include "game/creature/Growth.h"
#include "game/creature/hunger.h"
#include "game/enemy/LotteryEnemy.h"
#include "game/event/ArtworkController.h"
#include "game/event/eventScript.h"
#include "game/online/RewardAdController.h"
#include "game/tank/AquariumController.h"
#include "game/tank/WaterQuality.h"
#include "game/ui/TabController.h"
#include "game/visitor/ToyController.h"
#include "game/visitor/Yadokashi.h"

namespace morqi {
namespace {

constexpr int kDeadlySetBackSeconds = 60;
constexpr std::array kArtworkRows{ArtworkController::kMarchRow, ArtworkController::kAprilRow};

} // namespace

Routine GameManager::GameCoroutine() {
    for (;;) {
        runPass();
        co_await guarded("[GC] IntegrationCoroutineFlagエラー: ", IntegrationCoroutineFlag());
        co_await realTime(1s);
        guard("[GC] デバッグUI更新エラー: ", [&] { SetDebug(); });
    }
}

void GameManager::runPass() {
    const LocalTime present = now();
    const LocalTime credited = GetLastLoginTime(present);
    const LocalTime last = std::exchange(unstampedPass, {}).value_or(credited);
    const Seconds leave = present - last;

    guard("[GC] 死亡処理エラー: ", [&] { HandleDeathFlag(); });
    guard("[GC] 放置イベントエラー: ", [&] { HandleLeaveBasedEvents(leave); });
    guard("[GC] 日付処理エラー: ", [&] { HandleDateChange(present, last); });
    guard("[GC] 時間巻き戻り処理エラー: ", [&] { HandleTimeTravelAndSave(present); });
    guard("[GC] 自動洗浄処理エラー: ", [&] { HandleAutoCleanStatus(); });
    guard("[GC] 病気状態処理エラー: ", [&] { HandleDiseaseStatus(); });
    // The sleep step credits the absence of a living creature, and its water must not foul twice over.
    const Seconds uncredited = isAlive() ? 0s : leave;
    guard("[GC] 睡眠処理エラー: ", [&] { HandleSleepStatus(present - credited); });
    guard("[GC] 転生処理エラー: ", [&] { HandleReincarnationProcess(uncredited); });
    guard("[GC] ヤドカシ表示エラー: ", [&] { UpdateYadokashiTimeText(leave); });
    guard("[GC] サイドボタン調整エラー: ", [&] { _tabController->adjustmentSideButton(); });
    guard("[GC] 広告確認エラー: ", [&] { _rewardAdController->CheckReward(); });
}

Routine GameManager::guarded(std::string_view label, Routine step, std::source_location where) {
    try {
        co_await step;
    } catch (const std::exception&) {
        const auto rethrow = [] { throw; };
        guard(label, rethrow, where);
    }
}

LocalTime GameManager::GetLastLoginTime(LocalTime fallback) const {
    LocalTime last = fallback;
    guard("[GetLastLoginTime] 取得エラー: ", [&] { last = savedTime(key::Last_at, fallback); });
    return last;
}

void GameManager::HandleDeathFlag() {
    if (!isAlive())
        _deathManagement->playerDie(DeathCause::AlreadyDead);
}

// Closing and reopening a picture's timer banks the minutes away.
void GameManager::HandleLeaveBasedEvents(Seconds leave) {
    if (wholeMinutes(leave) < 1)
        return;
    for (const int row : kArtworkRows) {
        if (_ArtworkController->isTimerRunning(row)) {
            _ArtworkController->StopTimer();
            _ArtworkController->StartTimer();
            _ArtworkController->showPicture();
        }
    }
}

void GameManager::HandleDateChange(LocalTime present, LocalTime last) {
    if (present.hour() != last.hour())
        _eventScript->EditBackgroundImage();
    if (present.date() == last.date())
        return;
    if (present.month() != last.month())
        _eventScript->ChangeMounth();
    _eventScript->MounthlyCheck();

    // Each day has its own picture, and a creature that was awake has been at it since midnight.
    for (const int row : kArtworkRows)
        if (_ArtworkController->isFinished(row))
            _ArtworkController->ResetArtwork();
    if (store.get(key::isSleep) != 0)
        return;
    for (const int row : artworksInPlay()) {
        _ArtworkController->runTimerSince(row, present.midnight());
        _ArtworkController->StopTimer();
        if (!_ArtworkController->isFinished(row))
            _ArtworkController->StartTimer();
        _ArtworkController->showPicture();
    }
}

void GameManager::HandleTimeTravelAndSave(LocalTime present) {
    if (isAlive() && store.get(key::isReincarnation) == 0)
        checkTimeTravel();
    // The stamp says how far time has been credited. While an earlier catch-up is still running this pass
    // can credit none, so the stamp stays and a later pass, or the next start, makes up for it.
    if (isLeaveAsIs() && isAlive() && store.get(key::isSleep) == 0)
        unstampedPass = present;
    else
        store.save(key::Last_at, present.text());
}

void GameManager::checkTimeTravel() {
    if (roundedSeconds(-timeSince(key::Last_at)) < kDeadlySetBackSeconds)
        return;
    _deathManagement->playerDie(DeathCause::ClockSetBack);
    _ArtworkController->ResetArtwork();
}

void GameManager::HandleAutoCleanStatus() {
    if (isAlive() && store.get(key::AutoClean) == 1) {
        showShrimpTime();
        setEbi(true);
    }
}

void GameManager::HandleDiseaseStatus() {
    if (!isAlive())
        return;
    if (store.get(key::isGiragira) == 1 && _disease->isGiragiraAfterTime()) {
        store.set(key::isGiragira, 0);
        store.save(key::isKuma, _disease->isGiragiraAfterTime5() ? 0 : 1);
        _Equipment->refreshOverlays();
    }
    if (store.get(key::isSleep) == 1 && store.get(key::isKuma) == 1 && _disease->isKumaAfterTime()) {
        store.save(key::isKuma, 0);
        _Equipment->refreshOverlays();
    }
}

void GameManager::HandleSleepStatus(Seconds leave) {
    if (isAlive())
        start(checkSleep(leave));
}

void GameManager::HandleReincarnationProcess(Seconds leave) {
    if (store.get(key::isReincarnation) != 1)
        return;
    if (wholeMinutes(leave) >= 1)
        start(checkAutoClean(leave));
    else
        HandleAutoCleanStatus();
}

// The catch-up counts down the stay of a creature that is awake, and this that of a sleeper.
void GameManager::UpdateYadokashiTimeText(Seconds leave) {
    const int minutes = wholeMinutes(leave);
    if (isAlive() && store.get(key::isSleep) == 1 && minutes > 0 && store.get(key::BabySitterTime) > 0) {
        _hunger->BabySitterTime = saturatedSum(_hunger->BabySitterTime, -minutes);
        store.save(key::BabySitterTime, _hunger->BabySitterTime);
        if (_hunger->BabySitterTime <= 0 && store.get(key::isYokokujyo) == 1) {
            _Yadokashi->EndYadikatsu();
        } else if (_hunger->BabySitterTime <= 0) {
            DebugScript::DebugLog("大人になりました。ベビーシッターを終了します。");
            sendBabySitterAway();
        }
    }
    showBabySitterTime();
}

Routine GameManager::IntegrationCoroutineFlag() {
    // One more minute could make the baby an adult before the catch-up does, and each would rescale its
    // hunger. The flags keep until the next pass.
    if (isLeaveAsIs() && TimeAfterSurvival.change == StageChange::GrowsUp)
        co_return;
    if (std::exchange(_WaterQuality->WaterQualityFlg, false))
        _WaterQuality->AdvanceOneMinute();
    if (std::exchange(_hunger->HungerFlg, false))
        _hunger->AdvanceOneMinute();
    if (std::exchange(_Growth->GrowthFlg, false))
        _Growth->AdvanceOneMinute();
    if (std::exchange(_LotteryEnemy->EnemyCoroutineFlg, false))
        _LotteryEnemy->AdvanceOneMinute();
    co_await nextFrame();
}

// Leaving and coming back

void GameManager::OnChangeBackgroundStatus(bool isBackground) {
    if (isBackground)
        isComebackForground = true;
    if (!_hunger->isBabySitterMove) {
        if (isBackground && store.get(key::isBabySitter) == 1)
            _Yadokashi->ChangeMorQi_random();
        if (!isBackground && _hunger->BabySitterTime > 0)
            _Yadokashi->CheckYadokatsu();
    }
    noteDepartureOrReturn();
}

void GameManager::lateUpdate() {
    const auto dirt = static_cast<float>(store.get(key::dirtPoint));
    _WaterQuality->dirtWaterImage.setOpacity(std::clamp(dirt / WaterQuality::kFoulDirt, 0.0f, 1.0f));
    if (std::exchange(isComebackForground, false))
        noteDepartureOrReturn();
}

void GameManager::noteDepartureOrReturn() {
    if (store.get(key::isNui) == 1)
        _ToyController->calculationNui();
    if (store.get(key::isJaraFlg) == jingle::kArmed && _AquariumController->isLit())
        store.save(key::isJaraFlg, jingle::kReady);
    if (isAlive())
        checkTimeTravel();
}

} // namespace morqi
