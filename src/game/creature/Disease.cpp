/*
 * Times glares, dark circles and colds by saved time stamps: each question reads one stamp through
 * ageOf, and isCold_roulette writes the cold's stamp that isAvarableCold later reads.
 */
#include "game/creature/Disease.h"

namespace morqi {
namespace {

constexpr auto kGlareLasts = 2h;
constexpr auto kGlareIsForgotten = 5h;
constexpr auto kSleepThatCuresDarkCircles = 3h;
constexpr auto kTimeBetweenColds = std::chrono::days(3);

/// January first. A draw from 0 to 99 that is no higher catches a cold, so winter is the worst.
constexpr std::array kColdThreshold{20, 20, 20, 5, 5, 5, 5, 5, 5, 5, 5, 20};

} // namespace

bool Disease::isGiragiraAfterTime() {
    return isOlderThan(key::Giragira_Last_at, kGlareLasts);
}

bool Disease::isGiragiraAfterTime5() {
    return isOlderThan(key::Giragira_Last_at, kGlareIsForgotten);
}

bool Disease::isKumaAfterTime() {
    return isOlderThan(key::Kuma_Last_at, kSleepThatCuresDarkCircles);
}

bool Disease::isAvarableCold() {
    const std::optional<Seconds> age = ageOf(key::Cold_Last_at);
    return !age || *age > kTimeBetweenColds;
}

// January's threshold of 20 lets 21 of the 100 draws through, 0 to 20; April's 5 lets through 6.
bool Disease::isCold_roulette() {
    const bool caught = secureRandom.GetSecureRandomNumber(0, 100) <= kColdThreshold.at(now().month() - 1);
    if (caught)
        stamp(key::Cold_Last_at);
    return caught;
}

std::optional<Seconds> Disease::ageOf(TextKey stampKey) {
    const std::string saved = store.get(stampKey);
    if (const std::optional<LocalTime> time = LocalTime::parse(saved))
        return now() - *time;
    if (!saved.empty())
        store.save(stampKey, "");
    return std::nullopt;
}

// Without a readable stamp the answer is no, whereas isAvarableCold takes the same case as yes; an
// age of exactly the span is not enough.
bool Disease::isOlderThan(TextKey stampKey, Seconds span) {
    const std::optional<Seconds> age = ageOf(stampKey);
    return age && *age > span;
}

} // namespace morqi
