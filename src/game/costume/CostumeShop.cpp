/*
 * Runs the costume panel on top of the wardrobe, which holds what is chosen and worn. While the
 * panel is open, each late update writes the offer afresh as JSON and hides a card or question
 * that no longer fits. Opening a card remembers its family and passes the choice to the wardrobe,
 * so it has to come before buying. Sleep and growth decide which shelves are open, and these in
 * turn decide which worn costume can be taken off.
 */
#include "game/costume/CostumeShop.h"

#include "game/core/GameManager.h"
#include "game/costume/CheckOverlap.h"
#include "game/costume/Equipment.h"
#include "game/creature/Growth.h"
#include "game/event/eventScript.h"
#include "game/notice/LocalNotificationManager.h"
#include "game/tank/AquariumController.h"
#include "game/ui/PanelButton.h"

#include <nlohmann/json.hpp>

namespace morqi {
namespace {

/// What the panel's controls do for one family.
struct Counter {
    // Combined costumes fill in only takeOff. Their choose and buy are null, so openCard and buy
    // must not be reached with that family.
    void (Equipment::*choose)(int);
    void (Equipment::*buy)();
    void (Equipment::*takeOff)();
};

const Counter& counterOf(Family family) {
    using E = Equipment;
    static const std::map<Family, Counter> counters{
        {Family::Normal, {&E::changeEquipment, &E::SetEquipment, &E::UnSetEquipment}},
        {Family::Night, {&E::changeNightEquipment, &E::SetNightEquipment, &E::UnSetNightEquipment}},
        {Family::Baby, {&E::changeBabyEquipment, &E::SetBabyEquipment, &E::unsetBabyEquipment}},
        {Family::Combined, {.takeOff = &E::UnSetOverlapEquipment}},
        {Family::Neko, {&E::changeNekoEquipment, &E::SetNekoEquipment, &E::UnSetNekoEquipment}},
        {Family::Gift, {&E::changeGiftEquipment, &E::SetGiftEquipment, &E::UnSetGiftEquipment}},
        {Family::February,
         {&E::changeFebruaryEquipment, &E::SetFebruaryEquipment, &E::UnSetFebruaryEquipment}},
        {Family::March, {&E::changeMarchEquipment, &E::SetMarchEquipment, &E::UnSetMarchEquipment}},
    };
    return counters.at(family);
}

} // namespace

void CostumeShop::lateUpdate() {
    // What is bought once a life has ended would be lost with it.
    if (panel.isShown() && store.get(key::isReincarnation) != 0)
        _PanelButton->CloseCurrentPanel();
    // Asked anew, since the panel may have been closed just above.
    if (!panel.isShown()) {
        takeOffQuestion.hide();
        return;
    }
    _Equipment->CheckBabyPanel();
    offer.setText(describeOffer());
    // A baby that grows up while the player reads must not be sold a baby's costume.
    if (shelves() != cardCameFrom)
        card.hide();
    if (!wornFamily())
        takeOffQuestion.hide();
}

void CostumeShop::openCard(Family family, int number) {
    onCard = family;
    // The shelves are kept rather than the card's family, because a gift's card also lies on the
    // normal shelves. If a baby's card is open when the creature grows up or falls asleep,
    // shelves() differs from this and the card is hidden.
    cardCameFrom = shelves();
    std::invoke(counterOf(family).choose, *_Equipment, number);
    card.show();
}

void CostumeShop::buy() {
    // The family is checked too, because a number alone does not name a costume: baby costumes
    // have a month piece under the same number.
    if (onCard == Family::Normal && _Equipment->selectEquipment == costume::kMonthPiece &&
        _eventScript->CheckApril())
        _Equipment->SetAprilEquipment();
    else
        std::invoke(counterOf(onCard).buy, *_Equipment);
}

void CostumeShop::takeOff() {
    takeOffQuestion.hide();
    // Looked up at the tap and kept as a copy, so the family is still known after the costume is
    // off.
    const std::optional<Family> worn = wornFamily();
    if (!worn)
        return;
    std::invoke(counterOf(*worn).takeOff, *_Equipment);
    // A light goes out, and an alert moves, with the costume.
    if (worn != Family::Night) {
        _AquariumController->ReloadTheme();
        _LocalNotificationManager->replanNotices();
    }
}

Family CostumeShop::shelves() const {
    // Sleep is asked first, so a sleeping baby gets the night's shelves.
    if (_GameManager->isSleep)
        return Family::Night;
    return _Growth->getGrowth() < stage::kAdult ? Family::Baby : Family::Normal;
}

std::optional<Family> CostumeShop::wornFamily() const {
    if (const Family family = shelves(); family != Family::Normal)
        return _Equipment->wears(family) ? std::optional(family) : std::nullopt;
    // The first match wins: if a combined and a normal costume are both marked as worn, the
    // combined one is shown and taken off.
    for (const Family family :
         {Family::Gift, Family::February, Family::March, Family::Combined, Family::Normal, Family::Neko})
        if (_Equipment->wears(family))
            return family;
    // An outgrown baby costume is not seen, but these two go on working until something replaces them.
    return _Equipment->doublesGrowth() ? std::optional(Family::Baby) : std::nullopt;
}

// With normal costume 4 worn, the table gives 0, 1, 4, 7, 8 and 9. With a combined costume on, the
// list is empty.
std::vector<int> CostumeShop::partners() const {
    std::vector<int> numbers;
    if (wornFamily() == Family::Normal)
        for (int number = 0; number < std::ssize(tables.equipment[Family::Normal]); ++number)
            // The month's piece is bought in a way of its own, which combines with nothing.
            if (number != costume::kMonthPiece &&
                _checkOverlap->combinationOf(_Equipment->currentEquipment, number))
                numbers.push_back(number);
    return numbers;
}

std::string CostumeShop::describeOffer() const {
    nlohmann::json facts{
        {"shelves", nameOf(shelves())},
        {"points", _GameManager->MorqiPoint},
        {"month", _eventScript->Datetime_mounth},
        {"monthPieceShows", _Equipment->monthPieceShows()},
        {"partners", partners()},
    };
    // A price's position in its list is the costume's number, so none may be skipped.
    for (const Family family : {Family::Normal, Family::Baby})
        for (int number = 0; number < std::ssize(tables.equipment[family]); ++number)
            facts["prices"][nameOf(family)].push_back(_Equipment->priceOf(family, number));
    // With nothing worn, the key is left out altogether.
    if (const std::optional<Family> worn = wornFamily())
        facts["worn"] = {{"family", nameOf(*worn)}, {"number", _Equipment->numberOf(*worn)}};
    return facts.dump();
}

} // namespace morqi
