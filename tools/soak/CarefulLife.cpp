/*
 * Plays one life on a simulated clock and measures how much it asks of the player. Each round is a
 * call: the Keeper tends the creature, then the clock moves on to the next call or through the
 * night. The life ends at the first rebirth. Calls a day and the points left over are then held
 * against the limits at the top, and the same line of figures serves as result or as error text.
 */
#include "soak/CarefulLife.h"

#include "game/core/Tables.h"
#include "game/creature/Stages.h"
#include "soak/Keeper.h"

#include <iomanip>
#include <sstream>

namespace morqi::soak {
namespace {

constexpr Seconds kMorning = 7h;
constexpr Seconds kBedtime = 22h;
/// A call this close to bedtime is the last of the day.
constexpr Seconds kEarlyNight = 90min;
constexpr Seconds kLongestGap = 5h;

constexpr double kMostCallsADay = 6;
constexpr Seconds kDearestMeal = 10min;
constexpr Seconds kDearestCostume = 90min;

Seconds timeOfDay(const Player& player) {
    return player.clock.now() - player.clock.now().midnight();
}

int dearestCostume(const Tables& tables) {
    int price = 0;
    for (const Family family : {Family::Normal, Family::Night, Family::Baby, Family::Neko, Family::Gift,
                                Family::February, Family::March})
        for (const auto& costume : tables.equipment[family])
            price = std::max(price, costume.price);
    return price;
}

} // namespace

std::string liveCarefully(Player& player) {
    Keeper keeper(player);
    player.clock.set("2026-06-10T07:00:00+09:00");
    player.act("install the game", [&] { player.start({}); });

    // Starts at 1 because leaving the loop skips the increment, and the last call counts too.
    int calls = 1;
    for (;; ++calls) {
        // Revivals are checked as well, since a creature brought back to life no longer counts as
        // dead.
        require(!player.isDead() && keeper.revivals == 0, "the creature has died in careful hands");
        keeper.care();
        if (player.rebirths > 0)
            break;
        keeper.hireHelp();
        const Seconds untilBedtime = kBedtime - timeOfDay(player);
        // At 21:00 an hour is left, so it is put to bed, and 24 - 21 + 7 = 10 hours later it is
        // 07:00.
        if (untilBedtime < kEarlyNight && keeper.putToBed())
            player.putAwayFor(24h - timeOfDay(player) + kMorning);
        else
            player.putAwayFor(std::min<Seconds>({keeper.safeAbsence(), kLongestGap, untilBedtime}));
    }

    const Tables tables = Tables::load();
    const double days = player.clock.uptime() / 24h;
    const int points = player.saved(key::MorqiPoint);
    // What is left over after the meals, for each minute that the creature was awake.
    const Seconds perPoint = std::chrono::minutes(stage::kEndOfLifeMinute) / (1.0 * std::max(points, 1));
    const Seconds meal = perPoint * std::ranges::max(tables.foods.nekoList, {}, &food::point).point;
    const Seconds costume = perPoint * dearestCostume(tables);

    std::ostringstream figures;
    figures << std::fixed << std::setprecision(1) << days << " days, " << calls / days << " calls a day, "
            << keeper.meals << " meals, " << points << " MP left; the dearest meal costs " << meal / 1min
            << " min and the dearest costume " << costume / 1min << " min";
    require(calls / days <= kMostCallsADay && meal <= kDearestMeal && costume <= kDearestCostume,
            "too demanding: " + figures.str());
    return figures.str();
}

} // namespace morqi::soak
