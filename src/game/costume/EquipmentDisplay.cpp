// Turns what is worn, and how the creature is, into the parameters of its two models.

#include "game/costume/Equipment.h"

#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/creature/Disease.h"
#include "game/creature/Growth.h"
#include "game/creature/hunger.h"
#include "game/event/eventScript.h"

namespace morqi {
namespace {

/// The families that show by day. Of those that are worn, the first is seen. The cats never are.
constexpr std::array kDayFamilies{Family::Gift,     Family::February, Family::March,
                                  Family::Combined, Family::Baby,     Family::Normal};

// The adult's month piece is let on in these months of the event year, and May's is left undrawn.
constexpr int kMay = 5;
constexpr int kAugust = 8;
constexpr int kSeptember = 9;

/// The insects that may sit in August's net.
constexpr std::array mushi{"kabutomushi", "kuwagata", "semi"};

void hideAll(const std::vector<Parameter>& parameters) {
    for (const Parameter& parameter : parameters)
        parameter.setShown(false);
}

void hideAll(const Model& model, std::initializer_list<const char*> ids) {
    for (const char* id : ids)
        model.parameter(id).setShown(false);
}

} // namespace

// The wait lets the code that asked finish first. What is worn is read when the pass runs, so
// taking off one costume and putting on another within a frame shows as a single change.
Routine Equipment::equipmentDisplayChangeCoroutine() {
    co_await nextFrame();
    equipmentDisplayChange();
}

Routine Equipment::emotionDisplayChangeCoroutine() {
    co_await nextFrame();
    emotionDisplayChange();
}

// Costumes

void Equipment::equipmentDisplayChange() {
    const bool isOver = store.get(key::isReincarnation) != 0;
    // Once the creature is over no family counts as on show, which also makes both comparisons
    // below false and so silences their tunes.
    const std::optional<Family> onShow = isOver ? std::nullopt : familyOnShow();

    // Each loop is switched once, so that a tune that stays on is not started over by every pass.
    _AudioManager->SetSEAudioObj(SoundLoop::GiftTune,
                                 onShow == Family::Gift && currentGiftEquipment == costume::kHeadphones);
    _AudioManager->SetSEAudioObj(SoundLoop::LittleBells, false);
    _AudioManager->SetSEAudioObj(SoundLoop::HandDrum, false);
    _AudioManager->SetSEAudioObj(SoundLoop::FestivalFlute,
                                 onShow == Family::March && currentMarchEquipment == costume::kFestivalDoll);

    // Besides hiding the normal costume this drops its flag in memory; the store is not written
    // here. The return skips the other families and the night costume, whose parameters stay as
    // they are.
    if (isOver) {
        isEquipment = false;
        hide(Family::Normal);
        return;
    }
    // An empty onShow differs from each family, so in sleep, or with only a cat worn, all six are
    // hidden.
    for (const Family family : kDayFamilies)
        if (family != onShow)
            hide(family);
    if (onShow)
        displayDayCostume(*onShow);
    displayNightCostume();
}

// Under a combined costume the normal flag is up as well. Combined stands earlier in the list, so
// the combination is drawn and its single piece is hidden. Sleep and the baby sitter's visit give
// an empty result whatever is worn.
std::optional<Family> Equipment::familyOnShow() const {
    if (!_GameManager->isSleep && !_hunger->isBabySitterMove)
        for (const Family family : kDayFamilies)
            if (wears(family))
                return family;
    return {};
}

void Equipment::displayDayCostume(Family family) {
    // October's extras go with its pumpkin. The overlays put back the bites that have been taken.
    if (family == Family::Baby)
        hideAll(BabyMorQiModel, {"monthly_10", "monthly_10_1", "monthly_10_2"});
    if (family == Family::Normal)
        hideAll(MorQiModel, {"monthly_10", "monthly_10_50", "monthly_10_10"});

    // The month piece goes by the calendar, while every other day costume is drawn from its rail's
    // posed number.
    const bool byDate = family == Family::Normal && currentEquipment == costume::kMonthPiece;
    if (byDate)
        displayMonthPiece();
    else
        show(family, rail(family).parameters);
}

bool Equipment::monthPieceShows() const {
    const int month = _eventScript->Datetime_mounth;
    return _eventScript->Datetime_year == eventScript::kEventYear &&
           (month == kAugust || month == kSeptember);
}

// The outcome depends on the date. In August or September of the event year the piece is drawn
// with its extra, and in May it stays worn without being drawn. On any other date it comes off for
// good: in October, for instance, the flag falls in memory and in the store, though the number
// stays 11.
void Equipment::displayMonthPiece() {
    const int month = _eventScript->Datetime_mounth;
    const bool isMay = _eventScript->Datetime_year == eventScript::kEventYear && month == kMay;
    const std::vector<Parameter>& parameters = rail(Family::Normal).parameters;
    for (int number = 0; number < std::ssize(parameters); ++number)
        if (number != costume::kMonthPiece)
            parameters[number].setShown(false);
    // Returning here keeps May clear of the branch below that would take the piece off.
    if (isMay)
        return;

    parameters.at(costume::kMonthPiece).setShown(monthPieceShows());
    if (!monthPieceShows()) {
        isEquipment = false;
        store.save(key::isEquipment, 0);
    } else if (month == kSeptember) {
        // September's piece has a second parameter, which is switched on beside the one behind the
        // costume's number.
        MorQiModel.parameter("monthly_9_1").setShown(true);
    } else if (rdm_index >= 0 && rdm_index < std::ssize(mushi)) {
        // An index of 0 to 2 picks an insect, so 1 shows the kuwagata. The initial -1 and anything
        // from 3 up leave the net empty.
        MorQiModel.parameter(mushi[rdm_index]).setShown(true);
    }
}

void Equipment::displayNightCostume() const {
    // Both models' lists are hidden here, because the creature may have grown from baby to adult
    // since the costume was last shown.
    if (!_GameManager->isSleep || !isNightEquipment || _hunger->isBabySitterMove) {
        hide(Family::Night);
        hideAll(NightBabyEquipmentParamList);
    } else if (_Growth->GrowthRank == stage::kBaby) {
        // The baby's list is indexed by the same night number as the adult's, so the two lists
        // must keep the same order.
        show(Family::Night, NightBabyEquipmentParamList);
    } else if (stage::isAdult(_Growth->GrowthRank)) {
        show(Family::Night, rail(Family::Night).parameters);
    }
}

void Equipment::hide(Family family) const {
    hideAll(rail(family).parameters);
}

void Equipment::show(Family family, const std::vector<Parameter>& parameters) const {
    // An empty posed equals no number, so the whole family is hidden. With posed at 4, parameter 4
    // is shown and the rest are hidden.
    for (int number = 0; number < std::ssize(parameters); ++number)
        parameters[number].setShown(rail(family).posed == number);
}

// Conditions

void Equipment::emotionDisplayChange() {
    const int illness = store.get(key::isHeat);
    // Fever and chill are two values of one stored number, so the red and blue shades never show
    // together, while the overlays tied to isIll serve both.
    const bool isIll = illness == heat::kFever || illness == heat::kChill;
    const bool isGlaring = isSet(key::isGiragira);

    overlays.HoppeParameter.setShown(isSet(key::isHoppe));
    overlays.FatParameter.setShown(isSet(key::isFat));
    overlays.RedKageParameter.setShown(illness == heat::kFever);
    overlays.BlueKageParameter.setShown(illness == heat::kChill);
    overlays.YokoShiwaParameter.setShown(isIll);
    // Glaring takes the place of this overlay: a creature with a fever that also glares gets the
    // red shade, YokoShiwa and Giragira, but not Bikkuri.
    overlays.BikkuriParameter.setShown(isIll && !isGlaring);
    overlays.GiragiraParameter.setShown(isGlaring);
    overlays.KumaParameter.setShown(isSet(key::isKuma));
    for (std::size_t crab = 0; crab < key::isKani.size(); ++crab)
        overlays.KaniParameter.at(crab).setShown(isSet(key::isKani[crab]));
    // These two are set as amounts instead of switched, so a meal can be shown partly cleared
    // away.
    overlays.leftoverFoodParameter.adult.set(leftoverFoodScore);
    overlays.leftoverFoodParameter.baby.set(leftoverFoodScore_baby);
}

void Equipment::lateUpdate() {
    const bool isEmaciated = isSet(key::isGessori);
    const bool isAsleep = isSet(key::isSleep);
    // This only ever shuts the eyes. When none of the four reasons holds, the parameter is left
    // alone, free for other code to move.
    if (isDisgustingFace || isEatAction || isEmaciated || isAsleep)
        overlays.EyeParameter.setShown(true);
    overlays.GessoriParameter.setShown(isEmaciated);
    // Overrides on each sleeping frame what emotionDisplayChange may have shown for an illness.
    // After waking, the next overlay pass can show it again.
    if (isAsleep)
        overlays.BikkuriParameter.setShown(false);

    // The colour is one stored value, so at most one of the two overlays shows, and any other
    // colour hides both.
    const auto colour = static_cast<Colour>(store.get(key::isAlbino));
    overlays.AlbinoParameter.setShown(colour == Colour::Albino);
    overlays.MelaninParameter.setShown(colour == Colour::Melanin);

    // The bites add up: one shows the first mark, two or more show both, and a count of 0 hides
    // them again.
    const int bites = store.get(key::OctoberEquipment_EatCount);
    overlays.monthly_10_Parameter_1.setShown(bites >= 1);
    overlays.monthly_10_Parameter_2.setShown(bites >= 2);
    overlays.monthly_12_star_Parameter.setShown(isSet(key::isDecember_NonStar));
    overlays.jara_Parameter.setShown(isSet(key::isJara));
    overlays.monthly_1_fude_Parameter.setShown(isSet(key::DropFude));
    overlays.monthly_2_tebukuro_Parameter.setShown(isSet(key::DropFude_February));
    overlays.ReverseParameter.setShown(isSet(key::reverse));
}

// For the debug panel

void Equipment::setYopparai() {
    // isSet accepts only 1, so any other stored value counts as sober and becomes 1.
    store.save(key::isYopparai, isSet(key::isYopparai) ? 0 : 1);
    refreshOverlays();
}

Routine Equipment::DJEquipmentCoroutine() {
    constexpr int kRounds = 30;
    constexpr int kSteps = 100;
    // A hundred of these steps cover the range from hidden to shown. At 80 ms each the rise takes
    // 8 seconds; with the 2 second pause a round lasts about 10, and thirty rounds about five
    // minutes.
    constexpr float kRise = (Parameter::kShown - Parameter::kHidden) / kSteps;
    const Parameter motion = MorQiModel.parameter("DJ_moji_motion");
    const auto rewind = [&] {
        MorQiModel.parameter("DJ_moji_1").setShown(true);
        MorQiModel.parameter("DJ_moji_2").setShown(false);
        motion.set(Parameter::kHidden);
    };

    rewind();
    for (int round = 0; round < kRounds; ++round) {
        for (int step = 0; step < kSteps; ++step) {
            co_await realTime(80ms);
            motion.add(kRise);
        }
        // Puts the motion back to the bottom before the pause, so that the next round's steps do
        // not add to a value already at the top.
        rewind();
        co_await realTime(2s);
    }
}

} // namespace morqi
