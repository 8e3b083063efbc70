/*
 * Connects a component to the engine's routines, clock and reply queue.
 */
#include "engine/Component.h"

#include "engine/Engine.h"

namespace morqi {

Component::~Component() {
    // Otherwise the scheduler would keep routines whose owner is gone.
    stopAllRoutines();
}

RoutineHandle Component::start(Routine routine) {
    return scene.engine.routines.start(std::move(routine), this);
}

void Component::stopAllRoutines() {
    scene.engine.routines.stopAll(this);
}

Seconds Component::deltaTime() const {
    return scene.engine.time().delta;
}

std::function<void(std::function<void()>)> Component::poster() const {
    // Captures the token instead of this, so a late call after the component's end does nothing.
    return [&engine = scene.engine, token = std::weak_ptr(alive)](std::function<void()> listener) {
        if (!token.expired())
            engine.post(token, std::move(listener));
    };
}

} // namespace morqi
