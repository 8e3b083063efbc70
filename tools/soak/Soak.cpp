/*
 * Plays the game by chance, with the choices drawn from one seeded generator, so adding or
 * reordering a draw changes all that follows for a seed. A visit may start with a run of weighted
 * mischief, after which the keeper must find the way back and prove that the tabs still open. Then
 * come care and an absence, usually no longer than the creature can bear. The mischief leaves
 * pages, films and enemies as they are, and relies on the keeper to clear them.
 */
#include "soak/Soak.h"

#include "game/creature/Stages.h"
#include "harness/Online.h"

namespace morqi::soak {
namespace {

constexpr int kMostMischief = 40;
constexpr int kLanguages = 4;

/// Days on which the calendar has something to show.
constexpr std::array kFeastDays{"2025-01-01", "2025-02-13", "2025-03-02", "2025-03-13", "2025-04-19",
                                "2025-05-04", "2025-06-29", "2025-07-06", "2025-08-12", "2025-09-29",
                                "2025-10-30", "2025-11-29", "2025-12-23", "2025-12-30", "2028-02-28"};

/// The ways to the game's scenes, which aimless taps seldom get to the end of. A step is a part of a name.
const std::vector<std::vector<std::string>> kErrands{
    {"tab1", "foodBack", "foodChoice", "eatButton"},
    {"tab1", "foodNext", "foodChoice", "eatButton"},
    {"tab2", "Costume", "costumeBuyButton"},
    {"tab2", "Next", "Costume", "costumeBuyButton"},
    {"tab2", "Next", "mounthlyBtn", "costumeBuyButton"},
    {"tab0", "callShrimpButton", "autoCleanWaterButton"},
    {"tab0", "sendShrimpHomeButton"},
    {"BabySitterButtonObj", "BabySitter", "comeBabySitterButton"},
    {"hospitalityButton", "hospitalityChoice", "SetButton"},
    {"hospitalityButton", "TidyButton"},
    {"ToyOffButton", "crabButton", "plushButton"},
    {"ChinnanagoButtonObj", "callEelsButton"},
    {"sleepButton"},
    {"ReincarnationButton"},
    {"settingsButton", "lockerButton", "LockerButton"},
    std::vector<std::string>(20, "breakEnemyButton")};

/// These throw a life away, so they are chosen seldom.
bool endsALife(const Control& control) {
    // Whole names are compared here, unlike the steps of an errand. The result makes pickControl
    // reluctant and stops hammer altogether.
    return control.name == "resetDataButton" || control.name == "suicideButton" ||
           control.name == "generationReflectionButton";
}

} // namespace

Soak::Soak(Player& player, unsigned seed) : player(player), whim(seed) {
    // The server, language and date are set before the start, so that the first run already meets
    // them.
    connect(player, server);
    player.device.spoken = static_cast<Language>(below(kLanguages));
    player.clock.set(kFeastDays.at(below(std::ssize(kFeastDays))) + std::string("T09:00:00+09:00"));
    player.act("install the game", [&] { player.start({}); });
}

void Soak::visit() {
    // Half of the visits are care and absence alone, which lets lives get on.
    if (oneIn(2)) {
        if (oneIn(2))
            awaitTheNextEvent();
        // The draw is 0 to 39 and zero still runs, so there are 1 to 40 deeds.
        for (int left = below(kMostMischief); left >= 0; --left)
            doMischief();
        keeper.proveThatLifeGoesOn();
    }
    keeper.care();
    // A baby gets help in one visit of two, the others in one of six.
    if (oneIn(player.saved(key::GrowthRank) == stage::kBaby ? 2 : 6))
        keeper.hireHelp();
    goAway();
}

void Soak::doMischief() {
    const std::initializer_list<std::pair<int, std::function<void()>>> choices{
        {80, [this] { touchSomething(); }},
        {50, [this] { runAnErrand(); }},
        {24, [this] { player.watch(between(20ms, 20s)); }},
        {8, [this] { player.act("press Escape", [&] { player.pressEscape(); }); }},
        {4, [this] { hammer(); }},
        {6, [this] { player.putAwayFor(between(1s, 5h)); }},
        {2, [this] { killAndReopen(); }},
        {2, [this] { loseFocus(); }},
        {1, [this] { changeTheClock(); }},
        {1, [this] { changeTheZone(); }},
        {2, [this] { switchTheNetwork(); }},
    };
    // The weights add up to 180. A draw of 100 becomes 20 after the first choice and -30 after the
    // second, so it runs an errand; 0 to 79 would touch something.
    int total = 0;
    for (const auto& [weight, deed] : choices)
        total += weight;
    for (int draw = below(total); const auto& [weight, deed] : choices)
        if ((draw -= weight) < 0)
            return deed();
}

// What has seldom been touched is the most tempting, which leads the player into every corner.
std::optional<Control> Soak::pickControl() {
    const std::vector<Control> controls = player.look();
    // With no weights the distribution would yield index 0, and at() would throw on the empty
    // list.
    if (controls.empty())
        return std::nullopt;
    std::vector<double> weights;
    for (const Control& control : controls) {
        const bool isIdle = control.kind == Control::Kind::Backdrop || control.name == "cinemaBack";
        // An untouched control counts 1, one tapped three times 0.5, and one tapped 99 times 0.1.
        // The lookup adds a zero entry for a name not yet tapped, so an entry in presses does not
        // prove a tap.
        const double novelty = 1 / std::sqrt(1.0 + player.presses[control.name]);
        weights.push_back(novelty * (endsALife(control) ? 0.03 : isIdle ? 0.2 : 1));
    }
    return controls.at(std::discrete_distribution<std::size_t>(weights.begin(), weights.end())(whim));
}

void Soak::touchSomething() {
    // Otherwise the film is treated like any other screen, and may be cut short by a tap on
    // cinemaBack.
    if (player.shown("cinema") && oneIn(2))
        return player.sitThroughTheFilm();
    const std::optional<Control> control = pickControl();
    if (!control)
        return;
    if (control->kind == Control::Kind::Slider || control->kind == Control::Kind::List) {
        const QRectF area = control->area;
        // Each share runs from 0 to 1 in hundredths, both ends included, so the drag ends
        // somewhere in the control's own area.
        const QPointF share(below(101) / 100.0, below(101) / 100.0);
        return player.swipe(*control, area.center(),
                            area.topLeft() + QPointF(area.width() * share.x(), area.height() * share.y()));
    }
    player.press(*control);
    // The tap on the field comes first, so that the typing has somewhere to go.
    if (control->kind == Control::Kind::Field)
        typeSomething();
}

// It does not wait for the scene that it sets off, so the next deed falls in the middle of that.
void Soak::runAnErrand() {
    // A settingsButton in reach is taken as the sign of the tank. Escape is pressed only once, and
    // the errand is tried even if that did not help.
    if (!player.find("settingsButton"))
        player.act("press Escape", [&] { player.pressEscape(); });
    for (const std::string& step : kErrands.at(below(std::ssize(kErrands)))) {
        std::vector<Control> controls = player.look();
        // A step that matches nothing is skipped and the next one tried. "sleepButton" fits both
        // the _on and the _off button, and among several matches chance decides.
        std::erase_if(controls,
                      [&](const Control& control) { return control.name.find(step) == std::string::npos; });
        if (!controls.empty())
            player.press(controls.at(below(std::ssize(controls))));
        if (player.shown("cinema"))
            player.sitThroughTheFilm();
    }
}

void Soak::typeSomething() {
    const std::array<std::string, 8> texts{"",          "Pebble",
                                           "  ",        "<b>\"もる\",\\%1",
                                           "🐟🐟🐟🐟🐟🐟🐟🐟🐟", std::string(300, 'W'),
                                           kLockerKey,  player.saved(key::transferCode)};
    // The last text is taken in one case of three, and can be drawn among the eight as well, which
    // makes 5 in 12 altogether.
    const std::string& text = oneIn(3) ? texts.back() : texts.at(below(std::ssize(texts)));
    // The diary gets only the first 40 bytes, while the field gets the whole text.
    player.act("type \"" + text.substr(0, 40) + '"', [&] { player.type(text); });
    if (oneIn(2))
        player.act("press Enter", [&] { player.pressEnter(); });
}

// The finger stays where it is, whatever comes to lie under it.
void Soak::hammer() {
    const std::optional<Control> target = pickControl();
    // Either 22 taps or two, all aimed at the centre of the first target.
    for (int left = oneIn(3) ? 22 : 2; target && left > 0; --left) {
        std::optional<Control> under;
        // The controls are looked up afresh before each tap. Where several contain the point, the
        // last in the list is taken.
        for (const Control& control : player.look())
            if (control.area.contains(target->area.center()))
                under = control;
        // This also spares a first target that would end a life.
        if (under && !endsALife(*under))
            player.press(*under);
    }
}

// The next deed may come before the start-up has settled.
void Soak::killAndReopen() {
    const Seconds absence = between(100ms, 3h);
    const int frames = below(20);
    player.act("kill the game, reopen it " + std::to_string(std::lround(absence / 1s)) + " s later and run " +
                   std::to_string(frames) + " frames",
               [&] {
                   // The time passes between closing and opening, so the game meets it as an
                   // absence when it starts.
                   player.close();
                   player.clock.pass(absence);
                   player.open();
                   player.frames(frames);
               });
}

void Soak::loseFocus() {
    player.act("work in another window", [&] {
        player.device.focusChanged.raise(false);
        player.wait(between(20ms, 5s));
        player.device.focusChanged.raise(true);
    });
}

void Soak::changeTheClock() {
    if (oneIn(4)) {
        // Two minutes before midnight, so that the day soon turns while the game is running.
        const std::string day = kFeastDays.at(below(std::ssize(kFeastDays)));
        player.act("set the clock to " + day, [&] { player.clock.set(day + "T23:58:00+09:00"); });
    } else {
        const Seconds shift = between(1s, 30h) * (oneIn(2) ? 1 : -1);
        player.act("move the clock by " + std::to_string(std::lround(shift / 1s)) + " s",
                   [&] { player.clock.shift(shift); });
    }
}

void Soak::changeTheZone() {
    // Half-hour steps from -12 h to +14 h: a draw of 42 gives 21 h - 12 h, which is 540 min.
    const std::chrono::minutes offset = 30min * below(53) - 12h;
    player.act("travel to the zone of " + std::to_string(offset.count()) + " min",
               [&] { player.clock.travelTo(offset); });
}

void Soak::switchTheNetwork() {
    if (!serverIsUp || !player.http.onNetwork) {
        player.act("get the network back", [&] {
            // The exchange returns the former state, so the server is started only if it had been
            // killed.
            if (!std::exchange(serverIsUp, true))
                server.start();
            player.http.onNetwork = true;
        });
    } else if (oneIn(2)) {
        player.act("lose the server", [&] {
            server.kill();
            serverIsUp = false;
            // The server is gone either way, but half the time the device still believes that it
            // is online, which is a different failure for the game.
            player.http.onNetwork = oneIn(2);
        });
    }
}

// Left to chance, an enemy or the next stage would hardly ever come in the middle of the mischief.
void Soak::awaitTheNextEvent() {
    // Care comes first, as a creature that is fed and clean can be left for longer.
    keeper.care();
    const int growth = player.saved(key::GrowthPoint);
    // Below the full-grown minute there is always a next rank to look up; from there on only the
    // end of life is left.
    const int nextStage = growth >= stage::kFullGrownMinute
                              ? stage::kEndOfLifeMinute
                              : stage::kFirstMinute.at(stage::fromMinutes(growth) + 1);
    // Each wait ends a minute early, so that the event falls after the return: at minute 40 with a
    // stage at 100, it is 59 minutes. A helper who is not there gives -1 and is dropped below.
    std::vector<Seconds> events{std::chrono::minutes(nextStage - growth - 1),
                                std::chrono::minutes(player.saved(key::BabySitterTime) - 1),
                                std::chrono::minutes(player.saved(key::AutoCleanTime) - 1)};
    if (const auto due = LocalTime::parse(player.saved(key::EnemyNotice_at)))
        events.push_back(*due - player.clock.now() - between(1s, 30s));
    // Drops what is already past, and what the creature could not safely wait for.
    std::erase_if(events, [&](Seconds wait) { return wait < 0s || wait > keeper.safeAbsence(); });
    if (events.empty())
        return;
    player.putAwayFor(std::ranges::min(events));
    if (oneIn(2))
        player.watch(between(20s, 60s));
}

void Soak::goAway() {
    // One absence in 25 takes no heed of the creature. The bed is tried in a tenth of the rest,
    // and if it is out of reach the safe absence is used.
    if (oneIn(25))
        stayAwayFor(between(1h, 100h));
    else if (oneIn(10) && keeper.putToBed())
        stayAwayFor(between(10min, 14h));
    else
        stayAwayFor(keeper.safeAbsence());
}

void Soak::stayAwayFor(Seconds absence) {
    if (oneIn(6))
        player.closeFor(absence);
    else
        player.putAwayFor(absence);
}

Seconds Soak::between(Seconds least, Seconds most) {
    // The draw is an exponent from 0 to 1, both ends included. Between 1 s and 100 s, an exponent
    // of 0 gives 1 s, a half 10 s, and 1 gives 100 s. The least must be above zero, because it
    // divides.
    return least * std::pow(most / least, below(1000) / 999.0);
}

} // namespace morqi::soak
