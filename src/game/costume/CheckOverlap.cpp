/*
 * Looks two normal costumes up in a table of pairs, where a pair's position is the number of the
 * combined costume. Two of the pairs also depend on the event script's month or request. The same
 * lookup serves the purchase, which writes its result to the wardrobe and the store, and the
 * shop's hints, which change nothing.
 */
#include "game/costume/CheckOverlap.h"

#include "game/costume/Equipment.h"
#include "game/event/eventScript.h"

#include <algorithm>

namespace morqi {
namespace {

/// The two normal costumes of each combined one, by its number, the lower first.
constexpr std::array<std::pair<int, int>, 34> kPieces{{
    {4, 4}, {3, 5}, {5, 5}, {0, 7}, {1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7},  {7, 7},   {5, 9}, {0, 9},
    {1, 9}, {2, 9}, {3, 9}, {4, 9}, {7, 9}, {3, 8}, {5, 8}, {0, 8}, {1, 8},  {2, 8},   {4, 8}, {7, 8},
    {0, 4}, {0, 3}, {1, 4}, {1, 3}, {2, 5}, {8, 9}, {9, 9}, {2, 3}, {3, 11}, {10, 10},
}};

// The last two have their times.
constexpr int kBlossomViewing = 32;
constexpr int kBlossomMonth = 3;
constexpr int kBouquet = 33;
constexpr int kBouquetRequest = 24;

} // namespace

std::optional<int> CheckOverlap::combinationOf(int worn, int chosen) const {
    // Sorted to match the table: worn 7 and chosen 3 become {3, 7}, which is combination 6.
    // Reordering the table would change the meaning of saved numbers.
    const auto found = std::ranges::find(kPieces, std::pair<int, int>(std::minmax(worn, chosen)));
    const int combined = static_cast<int>(found - kPieces.begin());
    if (found == kPieces.end() ||
        (combined == kBlossomViewing && _eventScript->Datetime_mounth != kBlossomMonth) ||
        (combined == kBouquet && _eventScript->RequestNum != kBouquetRequest))
        return {};
    return combined;
}

bool CheckOverlap::canOverlap() {
    const std::optional<int> combined =
        combinationOf(_Equipment->currentEquipment, _Equipment->selectEquipment);
    // Without a match, both the number and the flag are cleared. Since 0 is also a real
    // combination, only the flag tells the two cases apart.
    _Equipment->OverlapEquipmentID = combined.value_or(0);
    _Equipment->isOverlapEquipment = combined.has_value();
    store.set(key::OverlapEquipmentID, combined.value_or(0));
    store.save(key::isOverlapEquipment, combined ? 1 : 0);
    return combined.has_value();
}

bool CheckOverlap::isMadeWith(int combined, int piece) {
    if (combined < 0 || combined >= std::ssize(kPieces))
        return false;
    return kPieces[combined].first == piece || kPieces[combined].second == piece;
}

} // namespace morqi
