/*
 * Works out what an absence does to a creature: whether it outlives the minutes away, which stage
 * change falls into them, and how hunger and dirt stand afterwards. `survive` comes first. It
 * weighs the minutes that the food lasts against those that the water stays bearable, and an
 * absence that reaches the smaller budget is cut short there. `hungerAfter` and `dirtAfter` then
 * add the minutes of that result to the vitals, so they need the vitals as they were before the
 * absence.
 */
#include "game/core/Absence.h"

#include "game/core/Numbers.h"
#include "game/creature/Stages.h"
#include "game/creature/hunger.h"
#include "game/tank/WaterQuality.h"

namespace morqi {
namespace {

// Sums are worked out as doubles, which hold them exactly and cannot overflow.

constexpr double kBabyLimit = hunger::HungerList[stage::kBaby];
constexpr double kAdultLimit = hunger::HungerList[stage::kAdult];

/// What a baby's hunger takes off the adult's budget: about the ratio of the two limits.
double asAdultMinutes(double babyMinutes) {
    constexpr double kAdultMinutesPerBabyMinute = 4.8;
    // Part minutes are dropped: 7 baby minutes make 33.6, which counts as 33.
    return std::trunc(babyMinutes * kAdultMinutesPerBabyMinute);
}

int minutesToNextStage(const Vitals& vitals) {
    if (vitals.growthRank > stage::kBaby)
        return 0;
    const double next = stage::isEgg(vitals.growthRank) ? stage::kHatchingMinute : stage::kAdultMinute;
    // Negative when the growth is already past the threshold, so the change then comes even with
    // no minutes away.
    return saturated(next - vitals.growth);
}

// An absence has one change at most: an egg gives `Hatches`, however long the player stays away.
StageChange nextChange(int growthRank) {
    if (stage::isEgg(growthRank))
        return StageChange::Hatches;
    return growthRank == stage::kBaby ? StageChange::GrowsUp : StageChange::None;
}

double hungerBudgetWhileGrowingUp(const Vitals& vitals, double untilAdult) {
    if (vitals.babysitter <= 0) {
        const double asBaby = kBabyLimit - vitals.hunger;
        return untilAdult >= asBaby ? asBaby : kAdultLimit - asAdultMinutes(vitals.hunger + untilAdult);
    }
    const double babyAlone = untilAdult - vitals.babysitter;
    if (babyAlone <= 0)
        return kAdultLimit + untilAdult;
    return babyAlone >= kBabyLimit ? kAdultLimit + vitals.babysitter
                                   : kAdultLimit - asAdultMinutes(babyAlone);
}

// Counted from the start of the absence. An egg's hunger only starts at hatching, so the minutes
// until then come on top of the baby's limit.
double hungerBudget(const Vitals& vitals, const Survival& survival) {
    if (survival.change == StageChange::Hatches)
        return kBabyLimit + survival.yoryoku;
    if (survival.change == StageChange::GrowsUp)
        return hungerBudgetWhileGrowingUp(vitals, survival.yoryoku);
    const double limit = hunger::HungerList.at(static_cast<std::size_t>(stage::fromMinutes(vitals.growth)));
    return limit - vitals.hunger + std::max(vitals.babysitter, 0);
}

/// For how long the water gets no dirtier.
double cleanMinutes(const Survival& survival, bool abducted) {
    // The two run side by side, so the longer one counts and not their sum: 60 and 90 minutes give
    // 90.
    return std::max({survival.AutoCleanTime, abducted ? survival.BabySitterTime : 0, 0});
}

} // namespace

Survival survive(const Vitals& vitals, int minutesAway) {
    Survival survival{.minutes = std::max(minutesAway, 0),
                      .yoryoku = minutesToNextStage(vitals),
                      .AutoCleanTime = vitals.shrimp,
                      .BabySitterTime = vitals.babysitter};
    if (minutesAway >= survival.yoryoku)
        survival.change = nextChange(vitals.growthRank);

    const double food = hungerBudget(vitals, survival);
    const double water = cleanMinutes(survival, vitals.abducted) + WaterQuality::kDeadlyDirt - vitals.dirt;
    // Reaching a budget exactly is already deadly, and when both run out together the fate is
    // `Starves`.
    if (const double budget = std::min(food, water); minutesAway >= budget) {
        survival.fate = water < food ? Fate::Poisoned : Fate::Starves;
        // A budget that was overdrawn before the absence must not turn the creature's clock back.
        survival.minutes = std::max(saturated(budget), 0);
    }
    return survival;
}

HungerGauge hungerAfter(const Vitals& vitals, const Survival& survival) {
    const double points = vitals.hunger;
    const double minutes = survival.minutes;
    const double inNextStage = minutes - survival.yoryoku;
    const bool growsUp = survival.change == StageChange::GrowsUp;
    // The baby's points are converted to the adult's scale first, and the minutes lived as an
    // adult are added after that.
    const auto grownUp = [&](double babyMinutes) {
        return HungerGauge{stage::kAdult,
                           saturated(hunger::adultHunger(saturated(points + babyMinutes)) + inNextStage)};
    };

    if (vitals.babysitter > 0) {
        const bool leftBeforeGrowingUp = vitals.babysitter <= minutes && vitals.babysitter < survival.yoryoku;
        // Hunger starts when the sitter leaves: with 100 minutes until growing up and a sitter for
        // 40, the baby hungers for 60.
        if (growsUp && leftBeforeGrowingUp)
            return grownUp(survival.yoryoku - vitals.babysitter);
        if (growsUp)
            return {stage::kAdult, saturated(points + inNextStage)};
        // A sitter who is still there at the end leaves no hunger. One who left after 30 of 100
        // minutes adds 70 points.
        return {stage::kBaby,
                vitals.babysitter > minutes ? 0 : saturated(points + minutes - vitals.babysitter)};
    }

    const double age = vitals.growth + minutes;
    if (age <= stage::kHatchingMinute || age >= stage::kEndOfLifeMinute)
        return {stage::kFirstEgg, 0};
    if (survival.change == StageChange::Hatches)
        return {stage::kBaby, saturated(points + inNextStage)};
    if (growsUp)
        return grownUp(survival.yoryoku);
    // No stage was crossed, so the growth from before the absence still gives the right one.
    return {stage::fromMinutes(vitals.growth), saturated(points + minutes)};
}

int dirtAfter(const Vitals& vitals, const Survival& survival) {
    // Only minutes beyond the clean ones add dirt: 50 dirt, 100 minutes and 30 clean ones give
    // 120.
    const double dirtyMinutes = survival.minutes - cleanMinutes(survival, vitals.abducted);
    return dirtyMinutes <= 0 ? 0 : saturated(vitals.dirt + dirtyMinutes);
}

} // namespace morqi
