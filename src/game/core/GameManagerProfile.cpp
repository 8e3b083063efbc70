// The profile card: the creature's portrait, its generation and its name.

#include "game/core/GameManager.h"

#include "game/core/Wording.h"
#include "game/creature/Growth.h"
#include "game/records/generationSave.h"
#include "game/tank/WaterQuality.h"

namespace morqi {
namespace {

/// From this growth minute the egg's portrait shows it about to hatch.
constexpr int kStirringMinute = 25;

// Returns one of the caller's own lists by reference, so they must outlive the result. A colour
// that is neither albino nor melanin gets the normal list.
const SpriteList& inColour(Colour colour, const SpriteList& normal, const SpriteList& albino,
                           const SpriteList& melanin) {
    return colour == Colour::Albino ? albino : colour == Colour::Melanin ? melanin : normal;
}

/// The first picture that the book lacks. Once it has them all, they come round in order.
int nextPictureID(const std::vector<GenerationData>& records, int pictures) {
    // Gaps are filled from the lowest id: with 0, 1 and 3 in the book, the answer is 2.
    for (int id = 0; id < pictures; ++id)
        if (std::ranges::find(records, id, &GenerationData::PictureID) == records.end())
            return id;
    // Reached once every id is in the book, so back() has a record to read as long as there is at
    // least one picture. With 12 pictures, a last id of 4 gives 5 and 11 wraps to 0; a negative id
    // counts as 0 and gives 1.
    return (std::max(records.back().PictureID, 0) % pictures + 1) % pictures;
}

} // namespace

void GameManager::SetStatus() {
    refreshHungerAndFat();
    // lateUpdate takes the opacity of the dirt from the store, so the running count shows there
    // only after a save.
    store.save(key::dirtPoint, _WaterQuality->dirtPoint);
    setProfilePanel();
}

void GameManager::setProfilePanel() {
    const GenePanelData& all = tables.genePanel;
    const Colour colour{store.get(key::isAlbino)};
    const int rank = store.get(key::GrowthRank);
    const auto show = [this](const SpriteList& portraits, int index) {
        GenePanelImg.setSprite(portraits.at(static_cast<std::size_t>(index)));
    };
    const auto showAnyOf = [&](const SpriteList& portraits) {
        show(portraits, secureRandom.GetSecureRandomNumber(0, static_cast<int>(portraits.size())));
    };

    if (stage::isEgg(rank)) {
        // Egg portraits are indexed by rank, and the last egg has a second one right after its
        // own: at minute 24 it shows entry rank, at 25 entry rank + 1. The list therefore needs
        // one entry more than there are egg ranks.
        const bool isStirring = rank == stage::kLastEgg && _Growth->GrowthPoint >= kStirringMinute;
        show(all.EggGrowthList, isStirring ? rank + 1 : rank);
    } else if (rank == stage::kBaby) {
        showAnyOf(inColour(colour, all.BabyRandomGrowthList, all.AlbinoBabyRandomGrowthList,
                           all.MelaninBabyRandomGrowthList));
    } else if (rank == stage::kFullGrown) {
        // The id depends on the records alone, so reopening the panel keeps the same picture until
        // the book changes, unlike the random portraits of the other stages.
        const int id = nextPictureID(_generationSave->records, static_cast<int>(all.GenerationList.size()));
        store.save(key::pictureID, id);
        show(inColour(colour, all.GenerationList, all.GenerationList_Albino, all.GenerationList_Melanin), id);
    } else {
        showAnyOf(
            inColour(colour, all.RandomGrowthList, all.AlbinoRandomGrowthList, all.MelaninRandomGrowthList));
    }
}

void GameManager::ShowGenePanel() {
    inputField_name.setText(store.get(key::morqiName));
    // The book holds finished lives, so the current one is its count plus one: two records show 3.
    GenePanelTxt.setText(std::to_string(_generationSave->decodingJsonRecordCount() + 1));
    openNameField(false);
    setProfilePanel();
}

void GameManager::openNameField(bool _isOpen) {
    namePanel_edit.setShown(!_isOpen);
    namePanel_done.setShown(_isOpen);
    inputField_name.setEditable(_isOpen);
    if (_isOpen)
        inputField_name.focus();
}

void GameManager::setName() {
    // An empty field keeps the saved name. showName then reads the store again, so the field shows
    // the name as it was cut or kept, not as typed.
    if (const std::string typed = inputField_name.text(); !typed.empty())
        store.save(key::morqiName, firstUnits(typed, kLongestName));
    showName();
}

void GameManager::showName() {
    const std::string name = store.get(key::morqiName);
    inputField_name.setText(name);
    nameText.setText(name);
}

} // namespace morqi
