#pragma once
// Parcels from headquarters: the gift costumes and the ornaments that the service has granted a locker.

#include "game/core/GameComponent.h"
#include "game/online/Api.h"

namespace morqi {

class LockerPanelController;
class Okimono;

class Gift : public GameComponent {
public:
    using GameComponent::GameComponent;

    void onStart() override { checkAvailableGift(); }

    /// Covers every gift costume that the saved list does not hold.
    void checkAvailableGift();
    void openGiftEquipment(int i);
    /// Asks what belongs to the locker, and brings this device in line.
    Routine CheckPresentCoroutine(std::string lockerKey);

private:
    static constexpr int kGiftCostumes = 4;

    Routine CheckPresent_Communicate(std::string lockerKey);
    // Each tells whether there is news for the player.
    bool takeGifts();
    bool takeOrnaments();

    std::vector<SceneObject> GiftEquipment_ButtonCoverObjList =
        scene.list<SceneObject>("giftCover", kGiftCostumes);
    bool isFinish_CheckPresent = false;
    std::string temporaryStorage_getGiftList;
    std::string temporaryStorage_getOkimonoList;
    LockerApi::ReceivingLockers apiReceivingLockers{scene, services};

    Peer<LockerPanelController> _LockerPanelController{scene};
    Peer<Okimono> _okimono{scene};
};

} // namespace morqi
