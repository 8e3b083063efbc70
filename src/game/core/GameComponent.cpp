/*
 * Gives components their shared access to the store, tables, clock and texts, with fallbacks for
 * unreadable times and failing steps.
 */
#include "game/core/GameComponent.h"

#include "engine/Engine.h"
#include "game/core/DebugScript.h"
#include "platform/Device.h"
#include "platform/Texts.h"

namespace morqi {

GameComponent::GameComponent(Scene& scene, const Services& services)
    : Component(scene), services(services), store(services.store), tables(services.tables),
      secureRandom(services.random) {}

LocalTime GameComponent::savedTime(TextKey key, LocalTime fallback) const {
    return LocalTime::parse(store.get(key)).value_or(fallback);
}

Seconds GameComponent::timeSince(TextKey key) const {
    // The clock is read once, so a missing time gives exactly zero.
    const LocalTime present = now();
    return present - savedTime(key, present);
}

Language GameComponent::language() const {
    return services.device.language();
}

const std::string& GameComponent::text(std::string_view key) const {
    return services.texts.get(key, language());
}

// Catches only what derives from std::exception; anything else passes through. Even without a
// label the failure is raised on failureSwallowed, so listeners there still learn of it.
void GameComponent::guard(std::string_view label, const std::function<void()>& step,
                          std::source_location where) const {
    try {
        step();
    } catch (const std::exception& error) {
        const std::string line = std::string(label) + error.what();
        if (!label.empty())
            DebugScript::DebugLog(line, where);
        scene.engine.failureSwallowed.raise(line);
    }
}

} // namespace morqi
