/*
 * Checks the saved numbers in place and writes back only those out of range. Choices are held
 * against a table of limits and counts are clamped, and only then is an invalid growth rank worked
 * out again.
 */
#include "game/core/SavedRanges.h"

#include "game/core/Keys.h"
#include "game/creature/Stages.h"

#include <limits>

namespace morqi {
namespace {

struct Choice {
    IntKey key;
    // An entry that gives only its key is a flag, and may hold 0 or 1.
    int most = 1;
};

constexpr int kLongestStay = 24 * 60;

constexpr std::array kChoices = std::to_array<Choice>({
    {key::isDead},
    {key::isSleep},
    {key::isReincarnation},
    {key::BeBorn},
    {key::ReincarnationAfter},
    {key::isMaximumMorQiSize},
    {key::MaximumMorQiSize, 15},
    {key::like_food, 3},
    {key::unlike_food, 3},
    {key::isAlbino, 2},
    {key::personality, 10},
    {key::isHeat, 2},
    {key::isEnemy, stage::kEnemyKinds},
    {key::IsChinnanago},
    {key::AutoClean},
    {key::AutoCleanTime, kLongestStay},
    {key::isBabySitter},
    {key::BabySitterTime, kLongestStay},
    {key::isYokokujyo},
    {key::NewsVersion, std::numeric_limits<int>::max()},
    {key::OkimonoVersion, std::numeric_limits<int>::max()},
});

/// Far beyond any game, and small enough to add and multiply without care.
constexpr int kLargestCount = 1'000'000;

// A saved -5 becomes 0 and 2,000,000 becomes 1,000,000. Both limits are themselves in range.
void clampCounts(Store& store, std::span<const IntKey> counts) {
    for (const IntKey count : counts)
        if (const int saved = store.get(count); saved < 0 || saved > kLargestCount)
            store.save(count, std::clamp(saved, 0, kLargestCount));
}

} // namespace

void bringIntoRange(Store& store) {
    for (const auto& [choice, most] : kChoices)
        if (const int saved = store.get(choice); saved < 0 || saved > most)
            store.save(choice, choice.fallback);

    clampCounts(store, std::array{key::GrowthPoint, key::hungerPoint, key::fatPoint, key::dirtPoint,
                                  key::generation});
    clampCounts(store, key::EatFood);
    clampCounts(store, key::BleakEnemy);
    clampCounts(store, key::deathCounts);

    // This has to follow the clamping above, because the new rank is derived from GrowthPoint.
    if (!stage::isValid(store.get(key::GrowthRank)))
        store.save(key::GrowthRank, stage::fromMinutes(store.get(key::GrowthPoint)));
}

} // namespace morqi
