#pragma once
// The arithmetic of time away: how long the creature lasts alone, and what those minutes do to it.

namespace morqi {

/// The creature and its tank when the absence begins. Everything but the stage code is in minutes.
struct Vitals {
    int growthRank = 0;
    int growth = 0;
    int hunger = 0;
    int dirt = 0;
    int shrimp = 0;        ///< left of the shrimp's stay
    int babysitter = 0;    ///< left of the babysitter's
    bool abducted = false; ///< the thief has the baby, which keeps it out of the water
};

enum class StageChange { None, Hatches, GrowsUp };
enum class Fate { Survives, Starves, Poisoned };

struct Survival {
    Fate fate = Fate::Survives;
    int minutes = 0; ///< all of the absence, or until the death
    int yoryoku = 0; ///< minutes until an egg hatches or a baby grows up
    StageChange change = StageChange::None;
    int AutoCleanTime = 0;  ///< the shrimp's minutes when this was decided
    int BabySitterTime = 0; ///< and the babysitter's
};

/// Food and clean water are two budgets of minutes. The smaller one decides, and on a tie hunger does.
Survival survive(const Vitals& vitals, int minutesAway);

struct HungerGauge {
    int stage = 0; ///< whose limit the gauge has
    int points = 0;
};
/// For a creature that has not starved.
HungerGauge hungerAfter(const Vitals& vitals, const Survival& survival);
int dirtAfter(const Vitals& vitals, const Survival& survival);

} // namespace morqi
