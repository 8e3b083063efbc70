/*
 * Leads the player back to the tank from wherever the game stands, then compares what is shown,
 * heard and in reach with the saved numbers. Returning is a loop: clearTheWay taps one way on at a
 * time, and complaint judges the tank only when nothing is left to clear. Care, feeding and the
 * films are built on that loop and go through it again after a scene. A trouble that outlasts the
 * patience is thrown, whereas a step of care that is out of reach is simply skipped.
 */
#include "soak/Keeper.h"

#include "game/core/Absence.h"
#include "game/core/Tables.h"
#include "game/creature/Stages.h"
#include "game/creature/hunger.h"

namespace morqi::soak {
namespace {

/// Longer than any row of scenes that can follow one another.
constexpr Seconds kPatience = 150s;
// The creature's position is compared across this span, so it has to be long enough for a swim to
// show.
constexpr Seconds kGlance = 500ms;
constexpr Seconds kLongestFilm = 60s;
/// In units from the centre.
constexpr float kEdgeOfTheTank = 2.8f;
// Both numbers end the name of a foodChoice button, and the first is also the index at which the
// price is read.
constexpr int kFillingFood = 3;
constexpr int kFreeFood = 0;

/// The ends of the names of the controls that lead back to the tank, the likeliest to be wanted first.
constexpr std::array kWaysOn{"revivalButton",
                             "reviveButton",
                             "autoCleanWaterButton",
                             "comeBabySitterButton",
                             "generationReflectionFinishButton",
                             "Back",
                             "breakEnemyButton"};

/// A pager's button is named like one that closes a page, but it has a twin that turns forward.
bool turnsAPager(const Player& player, const std::string& name) {
    // The twin is built with it, so this builds no page.
    return name.ends_with("Back") && player.scene().builtItem(name.substr(0, name.rfind("Back")) + "Next");
}

} // namespace

// A trouble counts only if it is still there when the patience runs out, since a scene under way
// can look wrong for a while.
void Keeper::returnToTheTank() {
    std::string trouble;
    const Seconds deadline = player.clock.uptime() + kPatience;
    while (player.clock.uptime() < deadline) {
        // The glance in complaint is taken only after a round that found nothing to clear. Each
        // round overwrites the trouble, so the error names the last one.
        trouble = clearTheWay() ? "the pages or the enemy never go" : complaint();
        if (trouble.empty())
            return;
        player.frames(3);
    }
    throw std::runtime_error("stuck: " + trouble);
}

// Does at most one thing a call, because a tap can change the screen and make the list of controls
// stale.
bool Keeper::clearTheWay() {
    // Only over a death is the film watched to its end here. At other times the loop below may tap
    // cinemaBack, whose name ends in "Back".
    if (player.shown("cinema") && player.isDead()) {
        player.sitThroughTheFilm();
        return true;
    }
    const std::vector<Control> controls = player.look();
    // The names form the outer loop, so their order decides and not that of the screen: with a
    // reviveButton and a panel0Back in reach, the first is tapped.
    for (const std::string_view wayOn : kWaysOn) {
        const auto control = std::ranges::find_if(controls, [&](const Control& control) {
            return control.name.ends_with(wayOn) && !turnsAPager(player, control.name);
        });
        // Without a saved enemy the button is not tapped, and complaint then names it as a stray.
        if (control == controls.end() || (wayOn == "breakEnemyButton" && player.saved(key::isEnemy) == 0))
            continue;
        revivals += wayOn == "revivalButton";
        player.press(*control);
        return true;
    }
    return false;
}

// Returns the first fault found, or an empty string. Death is asked about after the glance, so one
// that comes during it is noticed too.
std::string Keeper::complaint() {
    const Vec2 before = player.object("player").position();
    player.act("glance at the tank", [&] { player.wait(kGlance); });
    if (player.isDead())
        return "dead, with no way to revive";
    // These must be free to tap, while the strays below need only be shown to count as a fault.
    for (const char* control : {"settingsButton", "tab0"})
        if (!player.find(control))
            return std::string(control) + " is out of reach";
    for (const char* stray : {"EnemyObjList0", "EnemyObjList1", "EnemyObjList2", "EnemyObjList3",
                              "togeObject", "enemyPanelObj_List0", "enemyPanelObj_List1", "breakEnemyButton",
                              "rice1", "rice2", "TrackObj", "shinka", "eggDummy"})
        if (player.shown(stray))
            return std::string(stray) + " is left standing";
    if (player.audio.listenerVolume != 1)
        return "the sound is off";
    const int isHeat = player.saved(key::isHeat);
    const auto plays = [&](const char* clip) { return player.audio.looping(clip); };
    if (!plays("music/calm") && !plays("music/fever") && !plays("music/chill"))
        return "the everyday music is not playing";
    if (plays("loops/footsteps") || (plays("loops/lullaby") && !player.shown("YadikashiObj")))
        return "the babysitter is heard but not there";
    if (std::string trouble = complaintAboutTheCreature(); !trouble.empty())
        return trouble;

    const Vec2 after = player.object("player").position();
    // The creature may keep still while it is babysat, in rebirth, or asleep with isHeat set.
    // Otherwise a change in either coordinate, however small, passes for swimming.
    const bool mayRest = player.saved(key::BabySitterTime) > 0 || player.saved(key::isReincarnation) == 1 ||
                         (isHeat != 0 && player.saved(key::isSleep) == 1);
    return !mayRest && after.x == before.x && after.y == before.y ? "the creature does not swim" : "";
}

std::string Keeper::complaintAboutTheCreature() {
    // The rank is worked out from the minutes grown and not read from the saved GrowthRank, so the
    // body shown is held against the growth itself.
    const int rank = stage::fromMinutes(player.saved(key::GrowthPoint));
    if (player.component<hunger>().isLunch)
        return "the meal never ends";
    if (player.component<hunger>().isBabySitterMove)
        return "the babysitter never arrives or leaves";
    if (player.saved(key::GrowthPoint) >= stage::kEndOfLifeMinute && !player.find("ReincarnationButton") &&
        player.saved(key::isSleep) == 0)
        return "the life is over, but there is no rebirth";
    // The button has to match the state: sleepButton_on for a sleeper, sleepButton_off for one
    // awake.
    if (!stage::isEgg(rank) &&
        !player.find(player.saved(key::isSleep) == 1 ? "sleepButton_on" : "sleepButton_off"))
        return "the sleep button is out of reach";
    if (stage::isEgg(rank) && player.saved(key::isSleep) == 1)
        return "an egg sleeps, and cannot be woken";
    if (canEat() && !(player.find("tab1") && player.find("tab2")))
        return "the food or the costumes are out of reach";

    const bool isBabysat = player.saved(key::BabySitterTime) > 0;
    // Both sides are truth values, so this catches a sitter who is missing as well as one who has
    // stayed on. Either of the two figures will do.
    if (isBabysat != (player.shown("YadikashiObj") || player.shown("Yokokujyo")))
        return isBabysat ? "the babysitter is not seen" : "the babysitter is left standing";
    // While the creature is babysat the wanted name is empty and matches no body, so all five must
    // be hidden. An egg of rank 1 wants EggObjList1.
    const std::string wanted = isBabysat              ? ""
                               : stage::isEgg(rank)   ? "EggObjList" + std::to_string(rank)
                               : rank == stage::kBaby ? "BabyObj"
                                                      : "AdultObj";
    for (const std::string body : {"EggObjList0", "EggObjList1", "EggObjList2", "BabyObj", "AdultObj"})
        if (player.shown(body) != (body == wanted))
            return body + (body == wanted ? " is not seen" : " is seen");
    if (!isBabysat && std::abs(player.object("player").position().x) > kEdgeOfTheTank)
        return "the creature is outside the tank";
    return {};
}

// Decides both whether feed may go on and whether complaint insists on the food and costume tabs.
bool Keeper::canEat() const {
    return player.saved(key::GrowthPoint) >= stage::kHatchingMinute && player.saved(key::isSleep) == 0 &&
           player.saved(key::BabySitterTime) <= 0 && player.saved(key::isReincarnation) == 0;
}

void Keeper::proveThatLifeGoesOn() {
    // A stroke that was under way would carry even a creature that has stopped for good.
    player.watch(8s);
    returnToTheTank();
    for (const std::string tab : {"0", "1", "2"}) {
        // A tab out of reach is no fault here, as complaint has already insisted on those that the
        // creature's state calls for.
        if (!player.press("tab" + tab))
            continue;
        // An enemy or a death may have come in that very frame.
        const bool isInterrupted = player.isDead() || player.shown("breakEnemyButton");
        // The tap on Back comes first, and the interruption excuses only its failure.
        require(player.press("panel" + tab + "Back") || isInterrupted, "tab" + tab + " opens nothing");
    }
}

// Care. Anything may get in the way of a step, and then the next visit makes up for it.

void Keeper::care() {
    returnToTheTank();
    // Waking comes first, because canEat refuses a sleeper.
    player.press("sleepButton_on");
    if (player.press("ReincarnationButton")) {
        player.watch(6s);
        returnToTheTank();
    }
    feed();
    if (player.press("tab0"))
        player.press("cleanWaterButton");
}

void Keeper::feed() {
    constexpr int kMostHelpings = 4;
    // Read once and kept for all later calls. A list of fewer than four foods would throw here.
    static const int price = Tables::load().foods.nekoList.at(kFillingFood).point;
    for (int helping = 0; helping < kMostHelpings && canEat(); ++helping) {
        const int rank = stage::fromMinutes(player.saved(key::GrowthPoint));
        // A higher hungerPoint means a hungrier creature, so feeding stops once it is down to the
        // limit for its rank.
        if (player.saved(key::hungerPoint) <= hunger::HungerList_par.at(rank) || !player.press("tab1"))
            return;
        const int food = player.saved(key::MorqiPoint) >= price ? kFillingFood : kFreeFood;
        // Turns the pager back, in case it was left on a later page than the choices. If there is
        // nothing to turn, the tap is skipped.
        player.press("foodBack");
        player.press("foodChoice" + std::to_string(food));
        // Counts only the taps that found the button.
        meals += player.press("eatButton");
        player.watch(8s);
        returnToTheTank();
    }
}

void Keeper::hireHelp() {
    constexpr int kShrimpMinutesWanted = 470;
    // Only the shrimp has a threshold. For the babysitter, watchFilmFor gives up by itself when
    // her page cannot be opened.
    if (player.saved(key::AutoCleanTime) < kShrimpMinutesWanted)
        watchFilmFor("tab0", "callShrimpButton", "autoCleanWaterButton");
    watchFilmFor("BabySitterButtonObj_ON", "callBabySitterButton", "comeBabySitterButton");
}

void Keeper::watchFilmFor(std::string_view page, std::string_view offer, std::string_view reward) {
    if (!player.press(page))
        return;
    // An offer can be shown before it can be tapped, so it is tried once a second until a tap
    // lands, the offer goes or the time is up.
    for (Seconds waited{}; waited < kLongestFilm && player.shown(offer) && !player.press(offer); waited += 1s)
        player.watch(1s);
    if (player.shown("cinema"))
        player.sitThroughTheFilm();
    // Both rewards are also among kWaysOn, so one that is not in reach yet gets another chance on
    // the way back.
    player.press(reward);
    returnToTheTank();
}

bool Keeper::putToBed() {
    return player.press("sleepButton_off");
}

// Tries one minute after another, each with the spare ones added. If survive first fails at 100
// minutes, the loop stops at 90. The answer is never below one minute, even when eleven are
// already too many.
std::chrono::minutes Keeper::safeAbsence() const {
    constexpr int kMinutesToSpare = 10;
    const Vitals vitals{.growthRank = stage::fromMinutes(player.saved(key::GrowthPoint)),
                        .growth = player.saved(key::GrowthPoint),
                        .hunger = player.saved(key::hungerPoint),
                        .dirt = player.saved(key::dirtPoint),
                        .shrimp = player.saved(key::AutoCleanTime),
                        .babysitter = player.saved(key::BabySitterTime),
                        .abducted = player.saved(key::isYokokujyo) == 1};
    int minutes = 1;
    while (survive(vitals, minutes + kMinutesToSpare).fate == Fate::Survives)
        ++minutes;
    return std::chrono::minutes(minutes);
}

} // namespace morqi::soak
