/*
 * Fills the list of past lives and the detail page from the records and the picture tables.
 * `SetRecord` and `OpenRecord` both choose pictures through `pictureOf`, so a life looks the same
 * in the list and on its page. A record is known here by its index in `records`, and the page
 * shows that index plus one.
 */
#include "game/records/generatinController.h"

#include "game/core/Numbers.h"
#include "game/core/Wording.h"
#include "game/records/generationSave.h"

namespace morqi {
namespace {

/// A size is recorded in steps, 1 to 15, and shown fifty times as large.
constexpr int kSizeOfAStep = 50;
constexpr float kLargestStep = 15;
constexpr std::array sampleList{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

/// Of foods 0 to 5.
using Meals = std::array<double, 6>;

/// A text that does not hold the six counts holds no meals.
Meals mealsOf(std::string_view text) {
    // On an empty text the subtraction wraps round to the largest size, and `substr` then stops at
    // the end of the text, so the result is simply empty.
    const auto counts = splitAtCommas(text.substr(0, text.size() - 1)); // without the closing comma
    Meals meals{};
    for (std::size_t food = 0; food < meals.size(); ++food) {
        const int count = food < counts.size() ? wholeNumber(counts[food]).value_or(-1) : -1;
        if (count < 0)
            return {};
        meals[food] = count;
    }
    return meals;
}

/// A creature grows on the meals that it likes, less those it dislikes, spread over the tries its life took.
int estimatedSteps(const GenerationData& life) {
    const Meals meals = mealsOf(life.EatFoodRecordStr);
    // Foods 1 and 5 count as one group, as do 2 and 4. `LikeFood` and `DislikeFood` are therefore
    // read as group numbers from 0 to 3, and a number outside that range counts no meals.
    const std::array byGroup{meals[0], meals[1] + meals[5], meals[2] + meals[4], meals[3]};
    const auto eaten = [&](int group) {
        return group >= 0 && group < std::ssize(byGroup) ? byGroup[group] : 0;
    };
    const auto balance = static_cast<float>(eaten(life.LikeFood) - eaten(life.DislikeFood));
    // With meals "12,3,4,0,2,1,", group 0 liked, group 1 disliked and three deaths, the balance is
    // 12 - 4 = 8 over 4 tries, which gives 2 steps, shown as 100. The added one keeps a life
    // without deaths from dividing by zero.
    const float tries = static_cast<float>(std::max(life.DeathCount_2, 0)) + 1;
    // A balance of zero or less still gives one step, and clamping before the cast keeps the value
    // within the range of an int.
    return static_cast<int>(std::clamp(std::floor(balance / tries), 1.0f, kLargestStep));
}

/// An old record keeps to one of the sixteen placeholders, chosen by the last digit of its id.
const Sprite& placeholderFor(const GenerationData& life, const GenePanelData& pictures) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    // An id that ends in "c" gives placeholder 12; a last character outside the list, capitals
    // included, gives 0.
    const std::size_t digit = life.MorqiID.empty() ? 0 : kDigits.find(life.MorqiID.back());
    return pictures.unsetGenerationList.at(digit == std::string_view::npos ? 0 : digit);
}

const Sprite& pictureOf(const GenerationData& life, const GenePanelData& pictures) {
    if (life.IsSavePicture == 0)
        return placeholderFor(life, pictures);
    const SpriteList& inItsColour = life.Albino == 1   ? pictures.GenerationList_Albino
                                    : life.Albino == 2 ? pictures.GenerationList_Melanin
                                                       : pictures.GenerationList;
    // A number that the coloured list lacks is tried in the normal list before the first
    // placeholder is used.
    for (const SpriteList* list : {&inItsColour, &pictures.GenerationList})
        if (life.PictureID >= 0 && life.PictureID < std::ssize(*list))
            return (*list)[life.PictureID];
    return pictures.unsetGenerationList.at(0);
}

} // namespace

void generatinController::SetRecord() {
    std::vector<List::Entry> entries;
    for (const GenerationData& life : _generationSave->records)
        entries.push_back({pictureOf(life, tables.genePanel), life.Name});
    geneRecordList.setEntries(entries);
}

void generatinController::SetPreData() {
    std::vector<List::Entry> entries;
    for (const int pictureID : sampleList)
        entries.push_back({tables.genePanel.GenerationList.at(pictureID), ""});
    geneRecordList.setEntries(entries);
}

void generatinController::OpenRecord(int openID) {
    if (!hasRecord(openID))
        return;
    const GenerationData& life = _generationSave->records[openID];
    geneDetailNumber.setText(std::to_string(openID + 1));
    geneDetailImage.setSprite(searchRecordImage(openID));
    geneDetailName.setText(life.Name);
    geneDetailDeathCount.setText(life.DeathCount_2 <= 0 ? "NODATA"
                                                        : std::to_string(life.DeathCount_2) + "MorQi");
    geneMorQiSize.setText(std::to_string(sizeOf(openID)));
    geneDetailObject.show();
}

bool generatinController::hasRecord(int recordID) const {
    return recordID >= 0 && recordID < std::ssize(_generationSave->records);
}

Sprite generatinController::searchRecordImage(int recordID) const {
    return hasRecord(recordID) ? pictureOf(_generationSave->records[recordID], tables.genePanel)
                               : tables.genePanel.unsetGenerationList.at(0);
}

int generatinController::searchMorQiSize(int recordID) const {
    return estimatedSteps(_generationSave->records.at(recordID)) * kSizeOfAStep;
}

int generatinController::sizeOf(int recordID) const {
    // Held as a double, so that a huge recorded step cannot overflow an int in the multiplication;
    // 7 steps give 350.
    const double steps = _generationSave->records.at(recordID).MaxSize;
    return steps != 0 ? saturated(steps * kSizeOfAStep) : searchMorQiSize(recordID);
}

} // namespace morqi
