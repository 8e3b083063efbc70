#pragma once
// What will become of a creature that nobody looks after, and when the eels should say so.

#include <vector>

namespace morqi::forecast {

/// All in minutes.
struct Needs {
    int growth = 0;
    int hunger = 0;
    int babysitterStay = 0;
    int dirt = 0;
    int shrimpStay = 0;
};

/// Until hunger or the water kills it.
int secondsUntilNeglectKills(const Needs& needs);

/// `defence` is the seconds for which the costume holds the enemy off.
int secondsUntilEnemyKills(int untilEnemy, int defence, int enemyKind);

/// Seconds from now.
struct Outlook {
    int untilEnemy = 0; ///< negative when it is overdue
    int untilDeath = 0;
    int defence = 0;
    bool wearsShield = false; ///< a costume that the enemy will strip away
};

struct Plan {
    /// The enemy, the lost shield and the last warning; or, with `warningAlone`, just the last.
    /// A delay of 0 or less is no alert.
    std::vector<int> delays;
    bool warningAlone = false;
};

Plan plan(const Outlook& outlook);

} // namespace morqi::forecast
