#pragma once
// A player's verbs for the costume panel.

#include "game/core/GameManager.h"
#include "harness/GameTest.h"

#include <set>

namespace morqi {

class WardrobeTest : public GameTest {
protected:
    /// Opens the panel, finds the tile on whichever shelf and page it is, and opens its card.
    void openCard(const std::string& tile) {
        tap("tab2");
        for (const char* shelf :
             {"seasonShelf", "GenteiSoubiMenuBtn", "giftsShelf", "catsShelf", "everydayShelf"})
            if (!shown(tile) && shown(shelf))
                tap(shelf);
        for (const char* turn : {"costumeBack", "costumeNext", "babyCostumeBack", "babyCostumeNext"})
            while (!shown(tile) && shown(turn))
                tap(turn);
        tap(tile);
    }

    /// Returns what it cost.
    int buy(const std::string& tile) {
        openCard(tile);
        // Points are earned about once a second, so pay just after that has happened.
        const int earlier = points();
        waitUntil([&] { return points() != earlier || component<GameManager>().isSleep; });
        const int before = points();
        tap("costumeBuyButton");
        const int paid = before - points();
        frames(3);
        return paid;
    }

    void takeOff() {
        tap("tab2");
        tap("takeOffButton");
        tap("confirmTakeOffButton");
        tap("panel2Back");
        frames(3);
    }

    int points() const { return saved(key::MorqiPoint); }

    /// The parameters of the catalogue's costumes that show on a model.
    std::set<std::string> seenOn(std::string_view model) const {
        static const EquipmentData catalogue = Tables::load().equipment;
        std::vector<std::string> ids{"ganmen_sumi", "tako_sushi", "anago_sushi", "maguro_sushi", "ebi_sushi"};
        for (int mask = 1; mask <= 8; ++mask)
            ids.push_back("mask_" + std::to_string(mask));
        for (const MonthPiece& piece : catalogue.monthPieces)
            ids.push_back(piece.parameter);
        for (const auto& family : catalogue.families)
            for (const Costume& costume : family)
                ids.push_back(costume.parameter);

        const Model rig(object(model));
        std::set<std::string> seen;
        for (const std::string& id : ids)
            if (rig.hasParameter(id) && rig.parameter(id).value() > 0)
                seen.insert(id);
        return seen;
    }
    std::set<std::string> onAdult() const { return seenOn("AdultObj"); }
    std::set<std::string> onBaby() const { return seenOn("BabyObj"); }
};

inline Save rich(const Save& save) {
    return save.points(50'000);
}

inline Save wearing(const Save& save, int normalCostume) {
    return save.with(key::isEquipment, 1).with(key::EquipmentID, normalCostume);
}

} // namespace morqi
