/*
 * Connects the costume tiles, the shop's card and the taking off of costumes. A tile opens the
 * card with its family and number; the buy button passes neither, so openCard has to come first.
 */
#include "app/wiring/Screens.h"

#include "game/costume/CostumeShop.h"
#include "game/costume/Equipment.h"

namespace morqi {
namespace {

/// A costume's tile is called after its family and number, unless the calendar has a hold on it.
std::string tileName(Family family, int number) {
    // The month piece is checked before the family's own names, and only Baby has a separate tile
    // for it.
    if (number == costume::kMonthPiece)
        return family == Family::Baby ? "mounthlyBtn_baby" : "mounthlyBtn";
    if (family == Family::March && number == costume::kFestivalDoll)
        return "DollsFestivalBtn";
    return std::string(nameOf(family)) + "Costume" + std::to_string(number);
}

} // namespace

void wireCostumes(const Wiring& wiring) {
    // The tables decide how many tiles are wired: a family with 5 pieces gets numbers 0 to 4, an
    // empty one none.
    for (const Family family : {Family::Normal, Family::Night, Family::Baby, Family::Neko, Family::Gift,
                                Family::February, Family::March})
        for (int number = 0; number < std::ssize(wiring.services.tables.equipment[family]); ++number)
            wiring.onTap(tileName(family, number), &CostumeShop::openCard, family, number);
    wiring.onTap("costumeBuyButton", &CostumeShop::buy);
    wiring.closes("EquipmentPanelBack", "EquipmentPanel");
    wiring.opens("takeOffButton", "takeOffPanel");
    wiring.onTap("confirmTakeOffButton", &CostumeShop::takeOff);
    wiring.closes("takeOffPanelBack", "takeOffPanel");

    const DebugSection debug = wiring.debugSection("Costumes");
    auto& equipment = wiring.get<Equipment>();
    debug.add("Tipsy", &Equipment::setYopparai);
    // DJEquipmentCoroutine gives back a coroutine for start to run; the add that takes a member
    // function would drop it.
    debug.add("Lettering", [&equipment] { equipment.start(equipment.DJEquipmentCoroutine()); });
    debug.add("Take all off", &Equipment::ClearEquipment);
}

} // namespace morqi
