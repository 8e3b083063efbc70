#pragma once
// What every component of the game starts from: the saved state, the tables, the clock and the dice.

#include "engine/Component.h"
#include "game/core/Keys.h"
#include "game/core/SecureRandom.h"
#include "game/core/Services.h"
#include "game/core/Tables.h"

#include <source_location>

namespace morqi {

class GameComponent : public Component {
public:
    GameComponent(Scene& scene, const Services& services);

protected:
    // Time.
    LocalTime now() const { return services.clock.now(); }
    /// A saved time. One that is absent or unreadable is `fallback`, which is usually the present moment,
    /// so that no time seems to have passed.
    LocalTime savedTime(TextKey key, LocalTime fallback) const;
    /// The time since a saved one; none if that is absent or unreadable.
    Seconds timeSince(TextKey key) const;
    /// Saves the present moment.
    void stamp(TextKey key) { store.save(key, now().text()); }

    // Words.
    Language language() const;
    /// A text of assets/data/texts in the player's language.
    const std::string& text(std::string_view key) const;

    /// Runs one step of a sequence that must go on even if the step fails. A failure is written to the
    /// debug log after `label`, or dropped if there is no label.
    void guard(std::string_view label, const std::function<void()>& step,
               std::source_location where = std::source_location::current()) const;

    const Services& services;
    Store& store;
    const Tables& tables;
    SecureRandom secureRandom;
};

} // namespace morqi
