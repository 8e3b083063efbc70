#pragma once
// A seeded player who does everything that can be done, in any order and at any moment, and in between
// takes just enough care to bring creatures through whole lives.

#include "harness/TestServer.h"
#include "soak/Keeper.h"

namespace morqi::soak {

class Soak {
public:
    /// Installs the game, in a language and on a date that the seed decides.
    Soak(Player& player, unsigned seed);

    /// Some mischief, the proof that the game can go on, some care, and an absence.
    void visit();

private:
    void doMischief();
    void touchSomething();
    void runAnErrand();
    void typeSomething();
    void hammer();
    void killAndReopen();
    void loseFocus();
    void changeTheClock();
    void changeTheZone();
    void switchTheNetwork();
    void goAway();
    void awaitTheNextEvent();

    std::optional<Control> pickControl();
    void stayAwayFor(Seconds absence);
    int below(int count) { return static_cast<int>(whim() % static_cast<unsigned>(count)); }
    bool oneIn(int count) { return below(count) == 0; }
    /// As likely to be between one second and ten as between ten and a hundred.
    Seconds between(Seconds least, Seconds most);

    Player& player;
    Keeper keeper{player};
    std::mt19937 whim;
    TestServer server;
    bool serverIsUp = true;
};

} // namespace morqi::soak
