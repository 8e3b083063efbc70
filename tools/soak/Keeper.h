#pragma once
// The player at their best: finds the way back to the tank from anywhere, and looks after the creature.
// Whatever should be possible and is not is thrown.

#include "soak/Player.h"

namespace morqi::soak {

class Keeper {
public:
    explicit Keeper(Player& player) : player(player) {}

    /// Closes what is open by its own controls, revives the dead, chases an enemy off and sits out every
    /// scene, until the tank is as it should be.
    void returnToTheTank();
    /// The same, and then opens each tab that the creature's state allows.
    void proveThatLifeGoesOn();

    /// Begins the next life if it is time, wakes, feeds, and sees to the water.
    void care();
    /// Watches the films that bring a shrimp and a babysitter, unless they are there.
    void hireHelp();
    /// Tells whether the creature could be put to bed.
    bool putToBed();
    /// For how long the creature, awake, can be left alone with a little to spare.
    std::chrono::minutes safeAbsence() const;

    int revivals = 0;
    int meals = 0;

private:
    /// Does one thing about a page, a death or an enemy. False when there is none.
    bool clearTheWay();
    /// What is wrong with the tank, if anything.
    std::string complaint();
    std::string complaintAboutTheCreature();
    bool canEat() const;
    void feed();
    void watchFilmFor(std::string_view page, std::string_view offer, std::string_view reward);

    Player& player;
};

} // namespace morqi::soak
