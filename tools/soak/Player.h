#pragma once
// A player whose every deed is written in a diary, and followed by a look at what must always hold.

#include "harness/Playthrough.h"
#include "soak/Controls.h"

namespace morqi::soak {

/// Throws `what` unless it holds.
void require(bool holds, const std::string& what);

class Player : public Playthrough {
public:
    explicit Player(unsigned seed);

    /// Notes the deed and does it. Throws if a guard caught something, Qt warned, the points left their
    /// range, or the record book changed without a rebirth.
    void act(const std::string& deed, const std::function<void()>& carryOut);

    std::vector<Control> look();
    std::optional<Control> find(std::string_view name);
    void press(const Control& control);
    /// Tells whether it was in reach.
    bool press(std::string_view name);
    void swipe(const Control& control, QPointF from, QPointF to);
    void watch(Seconds span);
    void sitThroughTheFilm();
    void closeFor(Seconds absence);
    void putAwayFor(Seconds absence);

    bool isDead() const { return saved(key::isDead) == 1; }
    /// The last deeds, and the saved numbers that tell most about the creature.
    std::string story() const;

    int deeds = 0;
    int rebirths = 0;
    std::map<std::string, int> presses; ///< by control

private:
    int countRecords() const;

    std::deque<std::pair<std::string, int>> diary; ///< each deed, and how often in a row
    int expectedRecords = 0;
};

} // namespace morqi::soak
