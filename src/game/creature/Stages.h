#pragma once
// The course of a life: its stages, the growth minutes at which they begin, and the creature's colours.

#include <algorithm>
#include <array>

namespace morqi {

/// The values of the saved "isAlbino".
enum class Colour { Normal = 0, Albino = 1, Melanin = 2 };

/// Stage codes are plain numbers, because they are saved, compared and used as indexes.
namespace stage {

constexpr int kFirstEgg = 0;
constexpr int kLastEgg = 2;
constexpr int kBaby = 3;
constexpr int kAdult = 4;
constexpr int kLargerAdult = 5;
constexpr int kFullGrown = 6;

/// While an enemy is in the creature's place the code is 10 + its kind. Codes 7 to 9 are never used.
constexpr int kFirstEnemy = 10;
constexpr int kEnemyKinds = 4;
constexpr int kCodes = kFirstEnemy + kEnemyKinds;

/// The growth minute at which each stage begins.
constexpr std::array kFirstMinute{0, 10, 20, 30, 390, 1700, 3010};
constexpr int kHatchingMinute = kFirstMinute[kBaby];
constexpr int kAdultMinute = kFirstMinute[kAdult];
constexpr int kFullGrownMinute = kFirstMinute[kFullGrown];
constexpr int kEndOfLifeMinute = 4320;

/// The stage of life, 0 to 6. The end of life has no code of its own.
constexpr int fromMinutes(int growthMinutes) {
    const auto later = std::upper_bound(kFirstMinute.begin() + 1, kFirstMinute.end(), growthMinutes);
    return static_cast<int>(later - kFirstMinute.begin()) - 1;
}

constexpr bool isEgg(int code) {
    return code <= kLastEgg;
}
/// An adult that no enemy has displaced.
constexpr bool isAdult(int code) {
    return code >= kAdult && code <= kFullGrown;
}
constexpr bool isEnemy(int code) {
    return code >= kFirstEnemy;
}
/// Whether the game ever writes this code.
constexpr bool isValid(int code) {
    return (code >= kFirstEgg && code <= kFullGrown) || (code >= kFirstEnemy && code < kCodes);
}

/// The code that shows an enemy of kind 0 to 3.
constexpr int ofEnemy(int kind) {
    return kFirstEnemy + kind;
}
constexpr int enemyKind(int code) {
    return code - kFirstEnemy;
}

} // namespace stage

} // namespace morqi
