#pragma once
// A part of the game that lives as long as the scene.

#include "engine/Handles.h"
#include "engine/Routine.h"
#include "engine/Scene.h"

namespace morqi {

using namespace std::chrono_literals;

class Component {
public:
    explicit Component(Scene& scene) : scene(scene) {}
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    // Hooks, called in the order in which the components were added. One that throws stops no other.
    /// Every component exists by now, and none has started.
    virtual void onSceneLoad() {}
    virtual void onStart() {}
    /// Fifty times for each second of scaled time.
    virtual void fixedUpdate() {}
    virtual void update() {}
    /// After the frame's routines and tweens.
    virtual void lateUpdate() {}

    /// Runs the routine up to its first wait, and the rest in later frames for as long as this component
    /// lives. What it throws before that wait reaches the caller; later it ends the routine alone.
    RoutineHandle start(Routine routine);
    void stopAllRoutines();

protected:
    /// This frame's duration in scaled time.
    Seconds deltaTime() const;

    /// Wraps a listener to an outside service: it runs at the start of the frame after it was called, and
    /// not at all once this component is gone.
    template <class... Args, class Listener>
    std::function<void(Args...)> reply(Listener listener) const {
        return
            [post = poster(), listener](Args... args) { post([listener, args...] { listener(args...); }); };
    }

    Scene& scene;

private:
    std::function<void(std::function<void()>)> poster() const;

    std::shared_ptr<void> alive = std::make_shared<bool>();
};

/// Another component of the same scene: `Peer<Growth> _Growth{scene}`. The components call each other in a
/// ring, so a peer is looked up when it is first used, and its type may be incomplete until then.
template <class T>
class Peer {
public:
    explicit Peer(Scene& scene) : scene(scene) {}

    T& operator*() const { return peer ? *peer : *(peer = &scene.get<T>()); }
    T* operator->() const { return &**this; }

private:
    Scene& scene;
    mutable T* peer = nullptr;
};

} // namespace morqi
