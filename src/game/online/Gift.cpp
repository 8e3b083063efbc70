/*
 * Asks the service what a locker has been granted, then brings the saved lists and the scene in
 * line. The reply callback leaves its lists and a success flag in members; the routine that sent
 * the request waits a fixed time and then reads them. A list is saved before the scene is
 * refreshed.
 */
#include "game/online/Gift.h"

#include "game/core/Numbers.h"
#include "game/online/LockerPanelController.h"
#include "game/online/Okimono.h"

#include <sstream>

namespace morqi {
namespace {

constexpr Seconds kCheckWait = 2s;

} // namespace

void Gift::checkAvailableGift() {
    std::istringstream list(store.get(key::availableGiftList));
    for (const SceneObject& cover : GiftEquipment_ButtonCoverObjList) {
        // Entry n belongs to cover n, and a 1 lifts it. With "1,0,1" covers 0 and 2 are hidden,
        // while 1 stays, and so does 3, whose entry is empty.
        std::string entry;
        std::getline(list, entry, ',');
        cover.setShown(wholeNumber(entry) != 1);
    }
}

void Gift::openGiftEquipment(int i) {
    GiftEquipment_ButtonCoverObjList.at(i).hide();
}

Routine Gift::CheckPresentCoroutine(std::string lockerKey) {
    co_await CheckPresent_Communicate(lockerKey);
    if (!isFinish_CheckPresent) {
        _LockerPanelController->showError(LockerError::Failed);
        co_return;
    }
    _LockerPanelController->CloseInfoPanel();
    // Two separate calls, because an || over them would skip the ornaments whenever there were new
    // gifts.
    const bool newGifts = takeGifts();
    const bool newOrnaments = takeOrnaments();
    _LockerPanelController->ShowInfoPanel(newGifts || newOrnaments ? LockerInfo::ParcelArrived
                                                                   : LockerInfo::NoParcel);
}

Routine Gift::CheckPresent_Communicate(std::string lockerKey) {
    // Lowered first, or an earlier success would pass for an answer to this request.
    isFinish_CheckPresent = false;
    _LockerPanelController->ShowInfoPanel(LockerInfo::Connecting);
    apiReceivingLockers.request.researcher_id = lockerKey;
    apiReceivingLockers.call(messages::path::checkGifts, [this](const auto& reply) {
        if (reply.get_gift_list.empty() || !areShort({reply.get_gift_list, reply.get_okimono_list}))
            return;
        temporaryStorage_getGiftList = reply.get_gift_list;
        temporaryStorage_getOkimonoList = reply.get_okimono_list;
        isFinish_CheckPresent = true;
    });
    co_await scaledTime(kCheckWait);
}

bool Gift::takeGifts() {
    if (temporaryStorage_getGiftList == store.get(key::availableGiftList))
        return false;
    store.save(key::availableGiftList, temporaryStorage_getGiftList);
    checkAvailableGift();
    return true;
}

bool Gift::takeOrnaments() {
    const std::string& received = temporaryStorage_getOkimonoList;
    if (!received.empty() && received == store.get(key::availableOkimonoList))
        return false;
    // With nothing granted the default list is saved and the ornaments are set up again, but the
    // player is told of no news.
    store.save(key::availableOkimonoList, received.empty() ? key::availableOkimonoList.fallback : received);
    start(_okimono->setInitialOkimonoCroutine(true));
    return !received.empty();
}

} // namespace morqi
