#pragma once
// The host of the routines that must survive a scene reload, such as a request in flight.

#include "engine/Engine.h"

namespace morqi::CoroutineHandler {

/// The engine is that host, since it lives for the whole run.
inline RoutineHandle StartStaticCoroutine(Engine& engine, Routine routine) {
    return engine.start(std::move(routine));
}

} // namespace morqi::CoroutineHandler
