// Receiving a locker. Nothing of this device changes until all of the locker is here and found sound.

#include "game/online/Locker.h"

#include "game/core/DebugScript.h"
#include "game/core/GameManager.h"
#include "game/online/LockerPanelController.h"
#include "game/records/AchieveController.h"
#include "game/records/generationSave.h"

namespace morqi {
namespace {

// Runs to its end even when the reply comes at once, because only the flag read after it tells
// whether a locker arrived.
constexpr Seconds kReceiveWait = 3s;
constexpr Seconds kPause = 500ms;

} // namespace

// With an empty field nothing starts, and neither a panel nor an error appears.
void Locker::GetLocker() {
    if (const std::string lockerKey = transferCodeInputField_getLocker.text(); !lockerKey.empty())
        start(GetLockerCoroutine(lockerKey));
}

// The key is passed by value, since this routine goes on after the local string in GetLocker is
// gone.
Routine Locker::GetLockerCoroutine(std::string lockerKey) {
    co_await GetLocker_Communicate(lockerKey);
    if (!isFinish_getLocker) {
        DebugScript::DebugLog("ロッカー受け取り失敗");
        failReceive();
        co_return;
    }
    _LockerPanelController->CloseInfoPanel();
    setLocker_information();
    co_await nextFrame();
    _LockerPanelController->ShowPanel(LockerPage::ConfirmReceive);
}

Routine Locker::GetLocker_Communicate(std::string lockerKey) {
    // Cleared before the call, so that the success of an earlier receive cannot pass for this
    // one's.
    isFinish_getLocker = false;
    temporaryStorage_transferCode = lockerKey;
    _LockerPanelController->ShowInfoPanel(LockerInfo::Connecting);

    apiReceivingLockers.request.researcher_id = lockerKey;
    // Holds its own copy of the key it asked with. If the player asks for A and then for B, A's
    // reply finds B in temporaryStorage_transferCode and is dropped.
    const auto keep = [this, lockerKey](ReceivedLocker locker) {
        // A late reply must not change the locker that the player is being asked about.
        if (isFinish_getLocker || lockerKey != temporaryStorage_transferCode)
            return;
        temporaryStorage = std::move(locker);
        isFinish_getLocker = true;
    };
    apiReceivingLockers.call(messages::path::receiveLocker, keep, readLocker);
    co_await scaledTime(kReceiveWait);
}

void Locker::setLocker_information() {
    ContentsConfirmationText_1.setText(text("locker.nameLabel") + temporaryStorage.contents.researcherName);
    ContentsConfirmationText_2.setText(text("locker.countLabel") +
                                       std::to_string(temporaryStorage.generations.size()));
}

void Locker::GenerationReflection() {
    start(WaitGenerationReflectionCoroutine());
}

// The badges are fetched before anything is replaced, so a failed download leaves the record book
// and the account as they were. isUpdateGeneration turns true only after the last change, and so
// decides between the two panels.
Routine Locker::WaitGenerationReflectionCoroutine() {
    isUpdateGeneration = false;
    _LockerPanelController->ShowInfoPanel(LockerInfo::Connecting);
    co_await _AchieveController->GetAchievementJSON_DB(temporaryStorage_transferCode);
    if (_AchieveController->isFinish_getJSON)
        co_await GenerationReflectionCoroutine();

    if (isUpdateGeneration)
        _LockerPanelController->ShowPanel(LockerPage::Received);
    else
        failReceive();
}

Routine Locker::GenerationReflectionCoroutine() {
    co_await scaledTime(kPause);
    // The record book goes first because its save can fail and be taken back. The badges and the
    // account follow only once it is stored.
    if (!replaceRecordBook())
        co_return;
    _AchieveController->applyDownloadedBadges();
    adoptAccount();
    isUpdateGeneration = true;
    co_await scaledTime(kPause);
}

bool Locker::replaceRecordBook() {
    // The generations are copied, not moved, because adoptAccount still counts them afterwards.
    auto before = std::exchange(_generationSave->records, temporaryStorage.generations);
    _generationSave->saveJson();
    // Puts the old book back in memory when the new one could not be saved.
    if (!_generationSave->completeSaveJson)
        _generationSave->records = std::move(before);
    return _generationSave->completeSaveJson;
}

void Locker::adoptAccount() {
    const auto& contents = temporaryStorage.contents;
    stamp(key::Last_at);
    store.set(key::generation, static_cast<int>(temporaryStorage.generations.size()));
    store.set(key::researcherName, contents.researcherName);
    store.set(key::transferCode, temporaryStorage_transferCode);
    store.set(key::wabi, contents.is_wabi);
    store.set(key::availableOkimonoList, contents.get_okimono_list);
    store.save(key::availableGiftList, contents.get_gift_list);

    // Points never go down here: with 500 on the device and 300 in the locker, the 500 stay. The
    // saved number and the one that _GameManager holds must change together.
    if (contents.mp >= store.get(key::MorqiPoint)) {
        store.save(key::MorqiPoint, contents.mp);
        _GameManager->MorqiPoint = contents.mp;
        _GameManager->showPoints();
    }
}

// Also empties the key field, so GetLocker does nothing until a key is entered again.
void Locker::failReceive() {
    Reset_transferCodeInputField_getLocker();
    _LockerPanelController->showError(LockerError::Failed);
}

void Locker::GenerationReflectionFinish() {
    start(_GameManager->ReloadScene());
}

void Locker::Reset_transferCodeInputField_getLocker() {
    transferCodeInputField_getLocker.setText("");
}

} // namespace morqi
