// Starting, the points, and the switches for sleep, the shrimp and the babysitter.

#include "game/core/GameManager.h"

#include "game/core/ApplicationBackgroundObserver.h"
#include "game/core/AudioManager.h"
#include "game/core/Numbers.h"
#include "game/core/StartMethod.h"
#include "game/core/Wording.h"
#include "game/costume/Equipment.h"
#include "game/creature/Growth.h"
#include "game/creature/Mornaquid.h"
#include "game/creature/hunger.h"
#include "game/event/ArtworkController.h"
#include "game/event/GhostController.h"
#include "game/event/eventScript.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/online/RewardAdController.h"
#include "game/tank/AquariumController.h"
#include "game/tank/EbiManager.h"
#include "game/ui/TabController.h"
#include "game/visitor/Yadokashi.h"

namespace morqi {

// Each step has its own guard, so one that throws does not keep the later ones from running.
// StartupProcess comes before the steps that restore sleep and the visitor, and the game's
// coroutine starts last.
void GameManager::onStart() {
    guard({}, [&] { _rewardAdController->StartMethod_RewardAd(); });
    guard({}, [&] {
        // The handler needs a guard of its own: it runs later, when the outer one has long
        // returned.
        backgroundStatus = services.backgroundObserver.ChangedBackgroundStatus.subscribe(
            [this](bool isBackground) { guard({}, [&] { OnChangeBackgroundStatus(isBackground); }); });
    });
    guard({}, [&] { _startMethod->StartupProcess(); });
    guard({}, [&] { SetSleep(store.get(key::isSleep) == 1); });
    guard({}, [&] { showWhiteDayPicture(); });
    // Moves the jingle on by one state per start: armed becomes ready, and any other value is left
    // alone.
    guard({}, [&] {
        if (store.get(key::isJaraFlg) == jingle::kArmed)
            store.save(key::isJaraFlg, jingle::kReady);
    });
    guard({}, [&] {
        if (store.get(key::BabySitterTime) > 0 && !_hunger->isBabySitterMove)
            _Yadokashi->CheckYadokatsu();
    });
    guard({}, [&] { start(GameCoroutine()); });
}

// The picture is hidden first and comes back only if the day's check passes and isWhiteDay is 1.
// Outside the day the flag is reset to 0.
void GameManager::showWhiteDayPicture() {
    _eventScript->WhiteDayObj.hide();
    if (!_eventScript->CheckWhiteDay()) {
        store.save(key::isWhiteDay, 0);
    } else if (store.get(key::isWhiteDay) == 1) {
        const auto picture = static_cast<std::size_t>(store.get(key::WhiteDayID));
        _eventScript->WhiteDayImg.setSprite(_eventScript->WhiteDaySpriteList_After.at(picture));
        _eventScript->WhiteDayObj.show();
    }
}

// Points

void GameManager::showPoints() {
    MorqiPointText.setText("MP:" + std::to_string(std::min(MorqiPoint, kMostPoints)));
}

// All or nothing: with 50 points a price of 50 leaves 0 and succeeds, while 51 changes nothing and
// returns false.
bool GameManager::spendPoints(int price) {
    if (MorqiPoint < price)
        return false;
    MorqiPoint -= price;
    store.save(key::MorqiPoint, MorqiPoint);
    showPoints();
    return true;
}

void GameManager::earnPoints(int points) {
    addMP(points);
    showPoints();
}

// A negative amount takes points away but stops at 0, so 30 and -50 give 0. It saves without
// redrawing; earnPoints adds the redraw.
void GameManager::addMP(int _mp) {
    MorqiPoint = std::clamp(saturatedSum(MorqiPoint, _mp), 0, kMostPoints);
    store.save(key::MorqiPoint, MorqiPoint);
}

// Sleep

void GameManager::onSleepButton(bool sleep) {
    // A tap can come before the first pass after a return, which would take a night for a day unfed.
    if (timeSince(key::Last_at) > kLongestOrdinaryPass)
        runPass();
    // The pass above can end the life, so this is asked after it.
    if (!isAlive())
        return;
    if (sleep)
        updateSleepingTime();
    SetSleep(sleep);
}

// The flag and the saved state change first, through fallAsleep or wakeUp, and the theme, costumes
// and tab are refreshed afterwards, so they can draw the new state.
void GameManager::SetSleep(bool sleep) {
    isSleep = sleep;
    sleepButton_on.setShown(sleep);
    nightImage.setShown(sleep);
    if (sleep)
        fallAsleep();
    else
        wakeUp();
    _AquariumController->ReloadTheme();
    _Equipment->refreshOverlays();
    _Equipment->refreshCostumes();
    _tabController->adjustmentTab();
}

void GameManager::fallAsleep() {
    // A sleep that the start-up restores goes on counting, or dark circles could never be slept off with
    // the game closed.
    const bool isCounting = store.get(key::isSleep) == 1 && LocalTime::parse(store.get(key::Kuma_Last_at));
    // Must come after isCounting is worked out, or a fresh sleep with an old time stamp would pass
    // for a restored one.
    store.set(key::isSleep, 1);
    for (const int row : artworksInPlay()) {
        if (_ArtworkController->isTimerRunning(row)) {
            _ArtworkController->StopTimer();
            _ArtworkController->showPicture();
        }
    }
    // A sleep begun at 22:00 and restored at 23:00 keeps its 22:00 stamp, so the hour counts. A
    // new sleep is stamped now.
    if (store.get(key::isKuma) == 1 && !isCounting)
        stamp(key::Kuma_Last_at);
    _GhostController->checkGhost();
    _LocalNotificationManager->CancelAllNotifications();
}

// Also runs at each start with the creature awake, so it has to cope with timers that are already
// running or not yet started.
void GameManager::wakeUp() {
    _Mornaquid->isHeatSleeping = false;
    store.clear({key::isSleep, key::DropFude});
    for (const int row : artworksInPlay()) {
        // A running timer is stopped first, so that it begins afresh.
        if (_ArtworkController->isTimerRunning(row))
            _ArtworkController->StopTimer();
        _ArtworkController->StartTimer();
        _ArtworkController->showPicture();
    }
    _GhostController->DestroyGhost();
    _LocalNotificationManager->replanNotices();
}

// Touches only AutoCleanLast_at. The sleep's own stamp, Kuma_Last_at, is left to fallAsleep.
void GameManager::updateSleepingTime() {
    stamp(key::AutoCleanLast_at);
}

// Both rows can be in play at once, and with none the callers' loops do nothing.
std::vector<int> GameManager::artworksInPlay() const {
    std::vector<int> rows;
    if (_eventScript->CheckMarchEquipment_Adult())
        rows.push_back(ArtworkController::kMarchRow);
    if (_eventScript->CheckAprilEquipment_Adult())
        rows.push_back(ArtworkController::kAprilRow);
    return rows;
}

// The shrimp

void GameManager::setEbi(bool isSet) {
    // Leaves before the shrimp and its sounds are touched; only the two buttons are hidden.
    if (_tabController->isHideEbiButton) {
        settingButton.hide();
        ebiSettingButton.hide();
        return;
    }
    if (isSet)
        _EbiManager->SetEbiTexture();
    _audioManager->ebiAudio.setShown(isSet);
    _EbiManager->ebiObject.setShown(isSet);
    // The glitter needs both a shrimp at work and the gold texture, so sending any shrimp away
    // also ends it.
    _audioManager->SetSEAudioObj(SoundLoop::GoldGlitter, isSet && _EbiManager->EbiTextureID == shrimp::kGold);
    // The two buttons trade places, so just one of them shows.
    settingButton.setShown(!isSet);
    ebiSettingButton.setShown(isSet);
}

void GameManager::showShrimpTime() {
    const std::string timeLeft = remainingTimeText(_EbiManager->AutoCleanTime);
    AutoCleanText.setText(timeLeft);
    AutoCleanTextCover.setText(timeLeft);
}

// The babysitter

void GameManager::setBabySitter(bool isSet) {
    // To switch on, BabySitterTime must already hold the minutes, since this only displays them.
    // Switching off sets them to 0 and clears the saved copy.
    _hunger->isBabySitter = isSet;
    if (isSet) {
        store.save(key::isBabySitter, 1);
        showBabySitterTime();
        _Yadokashi->ShowYadokashi();
    } else {
        _hunger->BabySitterTime = 0;
        store.clear({key::isBabySitter, key::BabySitterTime, key::isYokokujyo});
        _Yadokashi->HideYadokashi();
        _Yadokashi->YadikashiObj.setPosition(_hunger->BabySitterPosition_after.position());
    }
    // Follows the change of isBabySitter, which picks the button.
    showBabySitterButton();
    if (!isSet)
        _tabController->adjustmentTab();
    _audioManager->BabySitterAudio.setShown(isSet);
}

// Only a baby has the button, and not while the babysitter is moving; otherwise both are hidden.
// ON shows while she is away, OFF while she stays.
void GameManager::showBabySitterButton() {
    const bool hasButton = _Growth->GrowthRank == stage::kBaby && !_hunger->isBabySitterMove;
    BabySitterButtonObj_ON.setShown(hasButton && !_hunger->isBabySitter);
    BabySitterButtonObj_OFF.setShown(hasButton && _hunger->isBabySitter);
}

void GameManager::showBabySitterTime() {
    const std::string timeLeft = remainingTimeText(_hunger->BabySitterTime);
    BabySitterText.setText(timeLeft);
    BabySitterTextCover.setText(timeLeft);
}

// She stays only if the creature lives and has minutes of her left; then hunger is held at 0. In
// any other case her saved state is cleared.
Routine GameManager::checkBabySitter() {
    const bool staying = isAlive() && _hunger->BabySitterTime > 0;
    setBabySitter(staying);
    if (staying) {
        _hunger->hungerPoint = 0;
        _hunger->setHungerPoint(_Growth->getGrowth(), 0);
    }
    co_await nextFrame();
}

// Her time ran out while nobody watched, so there is no farewell.
void GameManager::sendBabySitterAway() {
    setBabySitter(false);
    _Mornaquid->player.setPosition(_Mornaquid->playerPosition.position());
    // Her arrival hid the stage's body as well, and a sleeper's growth never shows it again.
    _Yadokashi->showCreature();
    // The old animation is ended before StartMethod_Mornaquid sets the creature going again from
    // the position restored above.
    _Mornaquid->KillTweener();
    _Mornaquid->StartMethod_Mornaquid();
}

} // namespace morqi
