/*
 * Creates a locker, uploads the player's data to it and keeps count of the day's uploads. Each
 * request clears its result members, is sent, and waits a fixed time; the calling routine then
 * reads what the reply has left there. Creating stores a key and goes straight on to an upload,
 * which sends that key. A reply is dropped if the stored key has changed since its request, so one
 * that comes late cannot overwrite a newer key.
 */
#include "game/online/Locker.h"

#include "game/core/DebugScript.h"
#include "game/core/Numbers.h"
#include "game/core/OpenURLHandler.h"
#include "game/core/Wording.h"
#include "game/online/Gift.h"
#include "game/online/LockerPanelController.h"
#include "game/records/AchieveController.h"
#include "game/records/generationSave.h"
#include "platform/Device.h"

namespace morqi {
namespace {

constexpr int kUploadsADay = key::updateLocker_limit.fallback;
constexpr Seconds kCreateWait = 1s;
constexpr Seconds kUploadWait = 3s;
constexpr int kAccepted = static_cast<int>(messages::LockerCode::Ok);
constexpr int kRefused = static_cast<int>(messages::LockerCode::Refused);

std::string urlEncoded(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        // The range test keeps a locale from counting bytes above 0x7F as letters. Each byte is
        // encoded by itself: a space, 0x20, becomes %20, and a two-byte character such as C3 A9
        // becomes %C3%A9.
        const bool isUnreserved =
            (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(byte) != text.npos;
        if (isUnreserved)
            encoded += static_cast<char>(byte);
        else
            encoded += {'%', kDigits[byte / 16], kDigits[byte % 16]};
    }
    return encoded;
}

/// As the service reads it: 2026-12-26 07:34:00.
std::string utcStamp(LocalTime time) {
    // Rebuilt from the instant alone, which drops the local offset. The first ten characters are
    // the date; the separator at index 10 is replaced by a space, and eight characters of time
    // follow.
    const std::string text = LocalTime{time.instant}.text();
    return text.substr(0, 10) + ' ' + text.substr(11, 8);
}

} // namespace

void Locker::onStart() {
    _LockerPanelController->LocalizationLockerPanel();
    _LockerPanelController->resetHomePanel();
    checkLockerLimit();
}

void Locker::checkLockerLimit() {
    const LocalTime present = now();
    // The dates are compared for difference and not for order, so a clock that was set back also
    // starts a new day. The allowance is restored before it is read for the button below.
    const bool isNewDay = store.get(key::LastUpdateLocker_at).empty() ||
                          savedTime(key::LastUpdateLocker_at, present).date() != present.date();
    if (DebugScript::IsDebug || isNewDay)
        store.save(key::updateLocker_limit, kUploadsADay);

    const bool hasKey = !store.get(key::transferCode).empty();
    const int left = store.get(key::updateLocker_limit);
    UpdateLockerButton.setEnabled(hasKey && left > 0);
    if (!hasKey)
        updateLockerLimitText.setText("");
    else if (left > 0)
        updateLockerLimitText.setText(filled(text("locker.uploadsLeft"), {std::to_string(left)}));
    else
        updateLockerLimitText.setText(text("locker.noUploadsLeft"));
}

bool Locker::acceptsName(const std::string& name) {
    // Measured in UTF-16 units and not in bytes or visible characters, so an emoji may count as
    // two.
    const int length = messages::utf16Length(name);
    if (length > 0 && length <= messages::kLongestName)
        return true;
    _LockerPanelController->showError(length == 0 ? LockerError::NoName : LockerError::NameTooLong);
    return false;
}

// Creating

void Locker::CreateLocker() {
    if (const std::string name = researcherNameInputField.text(); acceptsName(name))
        start(CreateLockerCoroutine(name));
}

Routine Locker::CreateLockerCoroutine(std::string name) {
    co_await CreateLocker_Communicate(name);
    // It takes both a stored key and an accepting code. Without a usable reply the code is still 0
    // and the flag still down.
    if (isFinish_createLocker && CreateLocker_ErrorCode == kAccepted)
        co_await CreateLockerCoroutine2(name);
    else
        _LockerPanelController->showError(CreateLocker_ErrorCode == kRefused ? LockerError::Refused
                                                                             : LockerError::Failed);
}

Routine Locker::CreateLocker_Communicate(std::string name) {
    isFinish_createLocker = false;
    CreateLocker_ErrorCode = 0;
    _LockerPanelController->ShowInfoPanel(LockerInfo::Connecting);

    auto& request = apiCreateLockers.request;
    request.name = name;
    request.is_wabi = store.get(key::wabi);
    request.utc_now = utcStamp(now());
    // Read before the call, and captured by copy, because the reply may come after this routine
    // has ended.
    const std::string keyBefore = store.get(key::transferCode);
    apiCreateLockers.call(messages::path::createLocker, [this, keyBefore](const auto& reply) {
        const auto code = wholeNumber(reply.error_code);
        // A code that is no number, or an overlong key, leaves the results as they were cleared,
        // and the caller then reports a failure.
        if (!code || !areShort({reply.researcher_id}) || keyHasChanged(keyBefore))
            return;
        CreateLocker_ErrorCode = *code;
        if (!reply.researcher_id.empty()) {
            store.save(key::transferCode, reply.researcher_id);
            isFinish_createLocker = true;
        }
    });
    co_await scaledTime(kCreateWait);
}

// The first upload is none of the day's three.
Routine Locker::CreateLockerCoroutine2(std::string name) {
    // The new key is in the store by now, and the upload reads it from there. If the upload fails,
    // the key is kept.
    co_await UpdateLocker_Communicate(name);
    if (!uploadSucceeded())
        co_return;
    _LockerPanelController->ShowInfoPanel(LockerInfo::Created);
    countUpload(kUploadsADay);
}

// Uploading

void Locker::UpdateLocker() {
    // The button is disabled at zero as well, but the allowance is checked again where the upload
    // starts.
    if (store.get(key::updateLocker_limit) <= 0)
        return;
    if (const std::string name = researcherNameInputField.text(); acceptsName(name))
        start(UpdateLockerCoroutine(name));
}

Routine Locker::UpdateLockerCoroutine(std::string name) {
    co_await UpdateLocker_Communicate(name);
    if (!uploadSucceeded())
        co_return;
    _LockerPanelController->ShowInfoPanel(LockerInfo::Updated);
    // Only a successful upload is counted: with 3 left it leaves 2, and a failed one leaves 3.
    countUpload(saturatedSum(store.get(key::updateLocker_limit), -1));
}

Routine Locker::UpdateLocker_Communicate(std::string name) {
    isFinish_updeteLocker = false;
    UpdateLocker_ErrorCode = 0;
    UpdateLocker_researcherID.clear();
    _LockerPanelController->ShowInfoPanel(LockerInfo::Connecting);

    auto& request = apiUpdateLockers.request;
    request.MP = store.get(key::MorqiPoint);
    request.researcher_id = store.get(key::transferCode);
    request.getGiftList = store.get(key::availableGiftList);
    request.getOkimonoList = store.get(key::availableOkimonoList);
    request.name = name;
    request.transfer_json = _generationSave->jsonData;
    request.language_id = LanguageDecision::getLanguageID(language());
    request.is_wabi = store.get(key::wabi);
    request.utc_now = utcStamp(now());
    const std::string keyBefore = request.researcher_id;
    apiUpdateLockers.call(messages::path::uploadLocker, [this, name, keyBefore](const auto& reply) {
        const auto code = wholeNumber(reply.error_code);
        if (!code || !areShort({reply.researcher_id}) || keyHasChanged(keyBefore))
            return;
        UpdateLocker_researcherID = reply.researcher_id;
        UpdateLocker_ErrorCode = *code;
        isFinish_updeteLocker = true;
        // The service may answer with a different key, which then replaces the one that was sent.
        // The name is saved here and not when it is typed, so the stored name is one that came
        // with an answered upload.
        if (!reply.researcher_id.empty()) {
            store.set(key::transferCode, reply.researcher_id);
            store.save(key::researcherName, name);
        }
    });
    co_await scaledTime(kUploadWait);
}

bool Locker::uploadSucceeded() {
    // An accepting code is not enough, as a reply without a key counts as a failure too.
    if (isFinish_updeteLocker && UpdateLocker_ErrorCode <= kAccepted && !UpdateLocker_researcherID.empty())
        return true;
    _LockerPanelController->showError(UpdateLocker_ErrorCode == kRefused ? LockerError::Refused
                                                                         : LockerError::Failed);
    return false;
}

void Locker::countUpload(int uploadsLeft) {
    store.set(key::updateLocker_limit, uploadsLeft);
    // The stamp has to precede checkLockerLimit(), which would otherwise find yesterday's date
    // after the day's first upload and restore the full allowance over the new count.
    stamp(key::LastUpdateLocker_at);
    checkLockerLimit();
    _AchieveController->SaveDB_void();
}

// The other buttons

void Locker::openHowToLoker() {
    const Settings& settings = services.settings;
    // The help page may live on a host of its own; with none set, the service's host is used.
    const std::string& host = settings.webHost.empty() ? settings.serviceHost : settings.webHost;
    OpenURLHandler::Open(services.device, host + "/about_locker");
}

void Locker::GetGift() {
    // The key goes into a query string, so it is encoded. Without a key nothing opens.
    if (const std::string lockerKey = store.get(key::transferCode); !lockerKey.empty())
        OpenURLHandler::Open(services.device,
                             services.settings.serviceHost + "/kagirocode/?id=" + urlEncoded(lockerKey));
}

void Locker::CheckPresent() {
    if (const std::string lockerKey = store.get(key::transferCode); !lockerKey.empty())
        start(_gift->CheckPresentCoroutine(lockerKey));
}

void Locker::copyTransferCode() {
    services.device.setClipboard(store.get(key::transferCode));
}

void Locker::retetData() {
    // Emptying the key also makes the replies to requests sent with it fail the keyHasChanged()
    // test, so they cannot bring it back.
    store.set(key::transferCode, "");
    store.set(key::researcherName, "");
    store.save(key::updateLocker_limit, kUploadsADay);
    // Comes last, because the page is filled from the store.
    _LockerPanelController->resetHomePanel();
}

} // namespace morqi
