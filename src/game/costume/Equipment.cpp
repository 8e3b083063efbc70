// What is worn: the saved state, the drawings behind each number, and taking costumes off.

#include "game/costume/Equipment.h"

#include "game/event/eventScript.h"

namespace morqi {
namespace {

// The flag and the number are separate: taking a costume off clears the flag and leaves the
// number.
struct FamilyKeys {
    IntKey worn;
    IntKey number;
};

// In the order of Family, whose value is the index here.
constexpr std::array<FamilyKeys, kFamilyNames.size()> kFamilyKeys{{
    {key::isEquipment, key::EquipmentID},
    {key::isNightEquipment, key::NightEquipmentID},
    {key::isBabyEquipment, key::BabyEquipmentID},
    {key::isOverlapEquipment, key::OverlapEquipmentID},
    {key::isNekoEquipment, key::NekoEquipmentID},
    {key::isGiftEquipment, key::GiftEquipmentID},
    {key::isFebruaryEquipment, key::FebruaryEquipmentID},
    {key::isMarchEquipment, key::MarchEquipmentID},
}};

const FamilyKeys& keysOf(Family family) {
    return kFamilyKeys.at(static_cast<std::size_t>(family));
}

constexpr std::array kFamilies{Family::Normal, Family::Night, Family::Baby,     Family::Combined,
                               Family::Neko,   Family::Gift,  Family::February, Family::March};

constexpr std::array _babyTakoParameterNameList{"ganmen_tako", "ganmen_sumi"};
// The place of the inked drawing in the list above, and also the number that is saved for it.
constexpr int kInkedOctopus = 1;
constexpr std::array _babySushiParameterNameList{"tamago_sushi", "tako_sushi", "anago_sushi", "maguro_sushi",
                                                 "ebi_sushi"};
static_assert(_babySushiParameterNameList.size() == costume::kSushiToppings);

/// A saved number that is not one of the `count` from `first` on reads as the first.
int within(int number, std::size_t count, int first = 0) {
    // For the five sushi toppings, 4 stays 4, while 5 or -1 reads as 0. Sleep masks count from 1,
    // so there a saved 0 reads as 1.
    return number >= first && number - first < static_cast<int>(count) ? number : first;
}

// Keeps the catalogue's order, so that a costume's number is also the index of its parameter.
std::vector<Parameter> parametersOf(const std::vector<Costume>& costumes, const Model& model) {
    std::vector<Parameter> parameters;
    for (const Costume& costume : costumes)
        parameters.push_back(model.parameter(costume.parameter));
    return parameters;
}

} // namespace

Equipment::Equipment(Scene& scene, const Services& services)
    : GameComponent(scene, services),
      NightBabyEquipmentParamList(parametersOf(tables.equipment[Family::Night], BabyMorQiModel)) {
    // The baby's rail is bound to the baby model and the others to the adult one. Night costumes
    // are needed on both, hence their second list above.
    for (const Family family : kFamilies)
        rail(family).parameters =
            parametersOf(tables.equipment[family], family == Family::Baby ? BabyMorQiModel : MorQiModel);
}

// The variable drawings are bound before anything is shown, and the saved state is read before
// refreshCostumes needs it.
void Equipment::StartMethod_Equipment() {
    constexpr int kInsectOdds = 10;
    getModelParameters();
    leftoverFoodScore = leftoverFoodScore_baby = Parameter::kHidden;
    for (const Family family : kFamilies)
        restore(family);
    rdm_index = secureRandom.GetSecureRandomNumber(0, kInsectOdds);
    refreshCostumes();
    ResetEquipment();
}

void Equipment::getModelParameters() {
    // Saved numbers are brought into range first, because the setters look them up with at(),
    // which throws on an unknown one.
    setTakoBabyEquipment(within(store.get(key::BabyTakoEquipmentID), _babyTakoParameterNameList.size()));
    setOsushiBabyEquipment(within(store.get(key::BabySushiEquipmentID), costume::kSushiToppings));
    _eventScript->MounthlyCheck();
    bindSleepMask(within(store.get(key::NightEquipmentRandom), costume::kSleepMasks, 1));
}

void Equipment::restore(Family family) {
    const FamilyKeys& keys = keysOf(family);
    // A costume that the catalogue does not know comes off, so that no rule looks it up.
    if (const int number = store.get(keys.number);
        number != within(number, tables.equipment[family].size())) {
        // Cleared in the store before the rail reads it below. In a family of 12, a saved 12 fails
        // the test and ends as number 0, not worn.
        store.set(keys.worn, 0);
        store.save(keys.number, 0);
    }
    rail(family).worn = store.get(keys.worn) == 1;
    rail(family).number = store.get(keys.number);
}

// Writes what the rail holds at this moment, so the flag and the number must be set before the
// call.
void Equipment::saveWorn(Family family) {
    store.set(keysOf(family).number, numberOf(family));
    store.save(keysOf(family).worn, wears(family) ? 1 : 0);
}

bool Equipment::doublesGrowth() const {
    return wears(Family::Baby, costume::kSprout) || wears(Family::Baby, costume::kSushi);
}

int Equipment::extraSleepMinutes() const {
    // The flag has to be asked, since the number outlives the costume and would go on giving extra
    // sleep.
    return isNightEquipment ? tables.equipment[Family::Night].at(currentNightEquipment).defence : 0;
}

// Taking off

void Equipment::takeOff(Family family) {
    start(takeOffRoutine(family));
}

Routine Equipment::takeOffRoutine(Family family) {
    // These are zeroed before the test below, so even when no normal costume is on.
    if (family == Family::Normal)
        for (const IntKey key : {key::FlowerCount, key::FlowerRandom_num, key::isJaraFlg, key::isJara})
            store.save(key, 0);
    if (wears(family)) {
        // A normal costume stays in sight until the display runs, so that a change of hats shows no gap.
        if (family == Family::Normal)
            stopPictureGame();
        else
            hide(family);
        // Only the pose and the flag go. The number stays, both here and in the store.
        rail(family).posed.reset();
        rail(family).worn = false;
        store.save(keysOf(family).worn, 0);
    }
    // A costume put on within this frame is already in place when the display is refreshed, so one
    // hat follows the other directly.
    co_await nextFrame();
    refreshCostumes();
}

void Equipment::unsetBabyEquipment() {
    // Done at once, without the frame's wait of takeOffRoutine.
    isBabyEquipment = false;
    store.save(key::isBabyEquipment, 0);
    refreshCostumes();
}

// Night costumes are not in the list and stay as they are.
void Equipment::ClearEquipment() {
    unsetBabyEquipment();
    for (const Family family :
         {Family::Normal, Family::Combined, Family::Neko, Family::Gift, Family::February, Family::March})
        takeOff(family);
}

// Changes that come of living

void Equipment::growUpBabyCostume() {
    // Only the swim ring has an adult counterpart here. With any other baby costume nothing
    // changes, and its flag stays set.
    if (!wears(Family::Baby, costume::kBabySwimRing))
        return;
    isBabyEquipment = false;
    store.set(key::isBabyEquipment, 0);
    isEquipment = true;
    currentEquipment = costume::kSwimRing;
    // Comes after the two assignments, which it writes to the store.
    saveWorn(Family::Normal);
    ResetEquipment();
    refreshCostumes();
}

void Equipment::inkOctopus() {
    if (!wears(Family::Baby, costume::kOctopus))
        return;
    // Saved as well as bound, so that getModelParameters picks the inked drawing again at the next
    // start.
    store.save(key::BabyTakoEquipmentID, kInkedOctopus);
    setTakoBabyEquipment(kInkedOctopus);
    ResetEquipment();
    refreshCostumes();
}

void Equipment::takeOffLastMonthsCostume() {
    for (const int number : {costume::kMonthPiece, costume::kSandcastle})
        if (wears(Family::Normal, number)) {
            // Hidden directly, because takeOffRoutine leaves a normal costume in sight until the
            // next refresh.
            rail(Family::Normal).parameters.at(number).setShown(false);
            UnSetEquipment();
        }
}

// Which drawing stands for a costume

void Equipment::ResetEquipment() {
    // Every rail gets its own number back, worn or not, which also ends a pose set by
    // overlapEquipment.
    for (Rail& each : rails)
        each.posed = each.number;
}

// Changes the pose and the flag in memory only; the rail's number and the store are left alone.
void Equipment::overlapEquipment(int _num) {
    rail(Family::Combined).posed = _num;
    isOverlapEquipment = true;
}

void Equipment::rebind(Parameter& slot, const Model& model, std::string_view id) {
    // Must come before the assignment: afterwards the slot no longer leads to the old drawing,
    // which would stay in sight. The new one is not shown here, so a caller whose costume is worn
    // has to refresh.
    slot.setShown(false);
    slot = model.parameter(id);
}

void Equipment::bindMonthPiece(int month) {
    // Stores the new month and compares the old one in a single step. Going from 3 to 4 binds
    // entry 3, April's; a second call with 4 returns here, so a worn piece is not hidden again.
    if (std::exchange(boundMonth, month) == month)
        return;
    const std::string& id = tables.equipment.monthPieces.at(month - 1).parameter;
    rebind(rail(Family::Normal).parameters.at(costume::kMonthPiece), MorQiModel, id);
    rebind(rail(Family::Baby).parameters.at(costume::kMonthPiece), BabyMorQiModel, id);
    // A baby keeps its month piece over the month's end, and so changes into the new one.
    if (wears(Family::Baby, costume::kMonthPiece))
        refreshCostumes();
}

void Equipment::setTakoBabyEquipment(int _takoBabyEquipmentID) {
    rebind(rail(Family::Baby).parameters.at(costume::kOctopus), BabyMorQiModel,
           _babyTakoParameterNameList.at(_takoBabyEquipmentID));
}

void Equipment::setOsushiBabyEquipment(int _osushiBabyEquipmentID) {
    rebind(rail(Family::Baby).parameters.at(costume::kSushi), BabyMorQiModel,
           _babySushiParameterNameList.at(_osushiBabyEquipmentID));
}

void Equipment::rouletteNightEquipment() {
    const int mask = secureRandom.GetSecureRandomNumber(1, costume::kSleepMasks + 1);
    // The number is saved as drawn, counting from 1, so the next start binds the same mask.
    store.save(key::NightEquipmentRandom, mask);
    bindSleepMask(mask);
}

void Equipment::bindSleepMask(int mask) {
    // Mask 2 is "mask_2" on both models. Both are bound, so the sleeper has the same mask as a
    // baby and as an adult.
    const std::string id = "mask_" + std::to_string(mask);
    rebind(rail(Family::Night).parameters.at(costume::kSleepMask), MorQiModel, id);
    rebind(NightBabyEquipmentParamList.at(costume::kSleepMask), BabyMorQiModel, id);
}

} // namespace morqi
