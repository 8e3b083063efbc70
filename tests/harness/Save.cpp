/*
 * Describes a saved game as a list of writes that are carried out only when a store and a start
 * time are at hand. Each added value gives a new, longer Save and leaves the old one as it was.
 */
#include "harness/Save.h"

#include <algorithm>

namespace morqi {

Save Save::growth(int minutes) const {
    constexpr std::array kStageStarts{10, 20, 30, 390, 1700, 3010};
    // The stage is the number of starts already reached: 9 minutes give 0, 10 give 1, 500 give 4
    // and 3010 or more give 6.
    const auto stage = std::ranges::upper_bound(kStageStarts, minutes) - kStageStarts.begin();
    return with(key::GrowthPoint, minutes).with(key::GrowthRank, static_cast<int>(stage));
}

void Save::writeTo(Store& store, LocalTime now) const {
    // Writes run in the order they were added, so a later value for the same key wins over a
    // preset's.
    for (const Write& write : writes)
        write(store, now);
    store.save();
    store.commit();
}

Save Save::then(Write write) const {
    Save longer = *this;
    longer.writes.push_back(std::move(write));
    return longer;
}

Save egg() {
    return Save()
        .with(key::uuid, "00000000-0000-4000-8000-000000000000")
        .with(key::ver1_6_4, 1)
        .with(key::ver1_6_9, 1)
        .with(key::SaveReloadScene, 1)
        .with(key::wabi, 1)
        .with(key::like_food, 1)
        .with(key::unlike_food, 2)
        .with(key::personality, 3)
        .at(key::Last_at, {})
        .at(key::EnemyNotice_at, std::chrono::days(365));
}

Save baby() {
    return egg().growth(100);
}

Save adult() {
    return egg().growth(500);
}

} // namespace morqi
