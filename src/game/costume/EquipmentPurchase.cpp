// Choosing a costume, paying for it and putting it on.

#include "game/costume/Equipment.h"

#include "game/core/AudioManager.h"
#include "game/core/DebugScript.h"
#include "game/core/GameManager.h"
#include "game/costume/CheckOverlap.h"
#include "game/creature/Growth.h"
#include "game/event/ArtworkController.h"
#include "game/event/eventScript.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/tank/AquariumController.h"
#include "game/ui/PanelButton.h"

namespace morqi {
namespace {

constexpr int kBabyPieceInOddMonths = 1500;
constexpr int kBabyPieceInEvenMonths = 2000;
constexpr int kCheapestSushi = 300;
constexpr int kDearestSushi = 2699;

} // namespace

// Both the listed and the month's price are looked up before the case is chosen, so the number
// must be in the family's table and the month in the price list even where that value is not used.
int Equipment::priceOf(Family family, int number) const {
    const int listed = tables.equipment[family].at(number).price;
    const int month = _eventScript->Datetime_mounth;
    const int monthsPrice = _eventScript->MounthlyPriceList.at(month);
    if (family == Family::Normal)
        return number == costume::kMonthPiece ? monthsPrice : listed;
    if (family != Family::Baby)
        return listed;
    switch (number) {
    case costume::kPriceTag:
        return monthsPrice;
    case costume::kMonthPiece:
        // March, being odd, costs 1500 and April 2000.
        return month % 2 == 1 ? kBabyPieceInOddMonths : kBabyPieceInEvenMonths;
    case costume::kSushi:
        return kCheapestSushi;
    default:
        return listed;
    }
}

// Nothing is bought or worn yet. The Set methods read the selected number, so this must run before
// them. Number 4 gives a sprite name of the family's name followed by "/4".
void Equipment::choose(Family family, int number) {
    rail(family).selected = number;
    EquipmentPanel.setSprite(std::string(nameOf(family)) + "/" + std::to_string(number));
}

void Equipment::CheckBabyPanel() {
    const bool isBaby = _Growth->GrowthRank == stage::kBaby;
    NightBabyEquipmentPanel.setShown(isBaby);
    NightBabyEquipmentPanel_detail.setShown(isBaby);
}

// The normal family

void Equipment::SetEquipment() {
    // Leaves before payFor, because SetMonthEquipment takes the payment itself and the price would
    // otherwise be charged twice.
    if (selectEquipment == costume::kMonthPiece)
        return SetMonthEquipment(now().month());
    if (!payFor(Family::Normal))
        return;
    makeRoomForNormalCostume();
    // The new piece is posed under a combination too: it is what remains when that is taken off.
    putOn(Family::Normal);
    // A combination worn earlier has already been taken off by makeRoomForNormalCostume, so a
    // raised flag here means that the old and new pieces have just been joined. This follows
    // putOn, whose ResetEquipment poses each family at its number.
    if (isOverlapEquipment)
        overlapEquipment(OverlapEquipmentID);

    _AquariumController->ReloadTheme();
    // lateUpdate reads this flag on each frame, so the overlay goes without a refresh.
    store.save(key::isJara, 0);
    if (_AquariumController->CheckLight() && store.get(key::isSleep) == 0)
        store.save(key::isJaraFlg, jingle::kArmed);
    if (_eventScript->checkRequestEquipment_29()) {
        store.save(key::isRose, 0);
        _eventScript->refreshRose();
    }
    announceChange();
}

// Takes costumes off one by one where changeInto would clear them all, since a normal costume may
// join the one already worn. A worn combination loses both pieces, so a third costume replaces it
// instead of joining it.
void Equipment::makeRoomForNormalCostume() {
    if (isOverlapEquipment) {
        UnSetEquipment();
        UnSetOverlapEquipment();
    } else if (isEquipment) {
        // The question is put while the old costume is still worn and the new one merely selected.
        // Once putOn has run, the old number is overwritten.
        _checkOverlap->canOverlap();
        UnSetEquipment();
    }
    if (isBabyEquipment)
        unsetBabyEquipment();
    for (const Family family : {Family::Neko, Family::Gift, Family::February, Family::March})
        if (wears(family))
            takeOff(family);
}

void Equipment::SetMonthEquipment(int _month) {
    DebugScript::DebugLog("月間装備をセット: " + std::to_string(_month));
    // The month given does not affect the price or whether the piece is worn; it only decides
    // whether the picture game may start.
    if (pay(priceOf(Family::Normal, costume::kMonthPiece)))
        wearMonthPiece(now().month() == _month);
}

void Equipment::SetAprilEquipment() {
    if (!pay(priceOf(Family::Normal, costume::kMonthPiece)))
        return;
    store.save(key::isAprilEquipment, 1);
    wearMonthPiece(_eventScript->CheckApril());
}

void Equipment::wearMonthPiece(bool isItsMonth) {
    changeInto(Family::Normal);
    _AquariumController->ReloadTheme();
    store.save(key::isJara, 0);
    // Stopping comes first in either case, so a game left from an earlier costume does not run on
    // when the new one starts none.
    stopPictureGame();
    // changeInto wears whatever was selected last, so the number is checked before the game may
    // start.
    if (isItsMonth && wears(Family::Normal, costume::kMonthPiece))
        startPictureGame();
    announceChange();
}

// The other families

void Equipment::SetNightEquipment() {
    if (!payFor(Family::Night))
        return;
    // Only the night family makes room; the day costume stays on underneath.
    if (isNightEquipment)
        UnSetNightEquipment();
    // The mask is drawn anew at each purchase, so buying number 3 again can bring a different one.
    if (rail(Family::Night).selected == costume::kSleepMask)
        rouletteNightEquipment();
    putOn(Family::Night);
    _AquariumController->ReloadTheme();
    refreshCostumes();
    // The night costume adds minutes to a safe sleep, so the sleeping time has to be worked out
    // again once it is on.
    _GameManager->updateSleepingTime();
}

void Equipment::SetBabyEquipment() {
    const int chosen = rail(Family::Baby).selected;
    // The sushi's price is drawn at the moment of paying, since priceOf gives only the least, 300.
    // Another try after a refusal draws again and may ask more or less.
    if (!pay(chosen == costume::kSushi ? secureRandom.GetSecureRandomNumber(kCheapestSushi, kDearestSushi + 1)
                                       : priceOf(Family::Baby, chosen)))
        return;
    changeInto(Family::Baby);
    _AquariumController->ReloadTheme();
    // A newly bought octopus starts uninked, even if the last one had inked.
    if (chosen == costume::kOctopus) {
        store.save(key::BabyTakoEquipmentID, 0);
        setTakoBabyEquipment(0);
    }
    if (chosen == costume::kSushi) {
        const int topping = secureRandom.GetSecureRandomNumber(0, costume::kSushiToppings);
        store.save(key::BabySushiEquipmentID, topping);
        setOsushiBabyEquipment(topping);
    }
    refreshCostumes();
}

void Equipment::SetNekoEquipment() {
    if (!payFor(Family::Neko))
        return;
    changeInto(Family::Neko);
    _AudioManager->playSE(Effect::Meow);
    // The cat is never seen, but the costume that it displaces may have been a light or a defence.
    _AquariumController->ReloadTheme();
    announceChange();
}

void Equipment::SetGiftEquipment() {
    if (!payFor(Family::Gift))
        return;
    changeInto(Family::Gift);
    _AquariumController->ReloadTheme();
    announceChange();
}

void Equipment::SetFebruaryEquipment() {
    if (!payFor(Family::February))
        return;
    changeInto(Family::February);
    _AquariumController->ReloadTheme();
    store.save(key::isJara, 0);
    announceChange();
}

void Equipment::SetMarchEquipment() {
    if (!payFor(Family::March))
        return;
    changeInto(Family::March);
    _AquariumController->ReloadTheme();
    store.save(key::isJara, 0);
    stopPictureGame();
    if (_eventScript->CheckMarchEquipment_Adult())
        startPictureGame();
    announceChange();
}

// The steps that the purchases share

bool Equipment::pay(int price) {
    // spendPoints both tests and takes the points. The purchases call this before they touch any
    // costume, which is why a refusal leaves everything worn as it was.
    if (!_GameManager->spendPoints(price)) {
        _AudioManager->playSE(Effect::Refused);
        return false;
    }
    // Closes only after a payment; a refusal leaves the panel open for another choice.
    _PanelButton->CloseEquipmentPanel();
    return true;
}

void Equipment::changeInto(Family family) {
    // Clearing must come first: it covers the family being put on too, and in the other order
    // would take the new costume straight off.
    ClearEquipment();
    putOn(family);
}

void Equipment::putOn(Family family) {
    rail(family).worn = true;
    rail(family).number = rail(family).selected;
    // The flag and number are set before this, because it poses families by their numbers and
    // would otherwise pose the previous costume.
    ResetEquipment();
    saveWorn(family);
}

void Equipment::stopPictureGame() {
    _ArtworkController->StopTimer();
    _ArtworkController->showPicture();
}

void Equipment::startPictureGame() {
    _ArtworkController->StartTimer();
    _ArtworkController->showPicture();
}

void Equipment::announceChange() {
    refreshCostumes();
    _LocalNotificationManager->replanNotices();
}

} // namespace morqi
