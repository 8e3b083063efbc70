/*
 * Estimates when neglect or an enemy will kill a creature, and turns that into delays for up to
 * three alerts. Needs come in minutes and results leave in seconds, limited to the range of an
 * int. It works only on the values passed in.
 */
#include "game/notice/Forecast.h"

#include "game/core/Numbers.h"
#include "game/creature/Stages.h"
#include "game/creature/hunger.h"
#include "game/tank/WaterQuality.h"

namespace morqi::forecast {
namespace {

constexpr double kMinute = 60;
/// The last warning comes this many seconds before death.
constexpr int kWarningLead = 3600;
/// By kind, the minutes that an enemy takes to kill a creature that nothing protects.
constexpr std::array ScheduledEnemyTime{120, 30, 60, 90};

double minutesUntilStarved(const Needs& needs) {
    const int rank = stage::fromMinutes(needs.growth);
    const double left = static_cast<double>(hunger::HungerList.at(rank)) - needs.hunger;
    if (rank != stage::kBaby)
        return left;
    // With 100 minutes of hunger left and 40 of babysitting, a baby has 140. If it grows up in
    // 120, the answer is 120 plus an adult's whole allowance.
    const double asBaby = left + std::max(needs.babysitterStay, 0);
    const int untilAdult = stage::kAdultMinute - needs.growth;
    return asBaby >= untilAdult ? untilAdult + hunger::HungerList[stage::kAdult] : asBaby;
}

double minutesUntilPoisoned(const Needs& needs) {
    return static_cast<double>(WaterQuality::kDeadlyDirt) + needs.shrimpStay - needs.dirt;
}

} // namespace

int secondsUntilNeglectKills(const Needs& needs) {
    return saturated(kMinute * std::min(minutesUntilStarved(needs), minutesUntilPoisoned(needs)));
}

int secondsUntilEnemyKills(int untilEnemy, int defence, int enemyKind) {
    return saturated(kMinute * ScheduledEnemyTime.at(enemyKind) + untilEnemy + defence);
}

Plan plan(const Outlook& outlook) {
    const int warn = saturatedSum(outlook.untilDeath, -kWarningLead);
    // An enemy due in 1000 seconds, a defence of 1200 and death in 10000 give 1000, 2200 and 6400.
    // Without a shield the middle delay is 0.
    if (outlook.untilEnemy < warn) {
        const int shieldLost = outlook.wearsShield ? saturatedSum(outlook.untilEnemy, outlook.defence) : 0;
        return {.delays{outlook.untilEnemy, shieldLost, warn}};
    }
    return warn >= 1 ? Plan{.delays{warn}, .warningAlone = true} : Plan{};
}

} // namespace morqi::forecast
