#pragma once
// The saved games that tests start from: `adult().hunger(100).with(key::isFat, 1)`.

#include "game/core/Keys.h"
#include "platform/Clock.h"

#include <functional>
#include <vector>

namespace morqi {

class Save {
public:
    template <class T, class Value>
    Save with(Key<T> key, Value value) const {
        return then([key, value](Store& store, LocalTime) { store.set(key, value); });
    }
    /// A time counted from the start of the game; `-3h` is three hours before it.
    Save at(TextKey key, std::chrono::milliseconds fromNow) const {
        return then([key, fromNow](Store& store, LocalTime now) { store.set(key, (now + fromNow).text()); });
    }

    /// Growth minutes, and the stage that goes with them.
    Save growth(int minutes) const;
    Save hunger(int minutes) const { return with(key::hungerPoint, minutes); }
    Save dirt(int minutes) const { return with(key::dirtPoint, minutes); }
    Save points(int points) const { return with(key::MorqiPoint, points); }
    Save asleep() const { return with(key::isSleep, 1).at(key::AutoCleanLast_at, {}); }

    void writeTo(Store& store, LocalTime now) const;

private:
    using Write = std::function<void(Store&, LocalTime)>;
    Save then(Write write) const;

    std::vector<Write> writes;
};

/// A game that is past its first start, was last seen this instant, and expects no enemy for a year. The
/// creature likes the foods of group 1 and dislikes those of group 2.
Save egg();
Save baby();
Save adult();

} // namespace morqi
