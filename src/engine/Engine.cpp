/*
 * Runs the frame loop and swaps scenes. Each step delivers replies, then runs updates, routines
 * and tweens, and commits the store before a requested reload.
 */
#include "engine/Engine.h"

#include "engine/Component.h"
#include "engine/view/Rig.h"
#include "platform/Log.h"
#include "platform/Store.h"

namespace morqi {

Engine::Engine(Store& store, SceneBuilder buildScene) : store(store), buildScene(std::move(buildScene)) {}

Engine::~Engine() = default;

void Engine::loadScene() {
    // Cleared first, so a request made by a load hook survives until the next step.
    reloadRequested = false;
    // The old scene is gone before the builder runs, so the two do not overlap.
    currentScene.reset();
    currentScene = buildScene(*this);
    ++scenesLoaded;
    currentScene->broadcast(&Component::onSceneLoad);
    currentScene->broadcast(&Component::onStart);
}

void Engine::step(Seconds elapsed) {
    ++now.frame;
    now.real += elapsed;
    now.delta = std::min(elapsed, kLongestFrame);
    now.scaled += now.delta;

    deliverReplies();
    // A frame of 0.05 s runs two fixed steps and leaves 0.01 s for the next frame. The slack keeps
    // rounding from delaying a step that is due.
    for (unfixed += now.delta; unfixed >= kFixedStep - kRoundingSlack; unfixed -= kFixedStep)
        currentScene->broadcast(&Component::fixedUpdate);
    currentScene->broadcast(&Component::update);
    routines.resumeDue();
    currentScene->tweens.advance(now.delta, [this] { reportFailure(); });
    currentScene->broadcast(&Component::lateUpdate);
    routines.resumeAtEndOfFrame();
    routines.sweep();
    view::Param::releaseUndriven();
    store.commit();
    // A reload would end the work that holds the store, and half of it would be saved.
    if (reloadRequested && !store.held())
        loadScene();
}

void Engine::post(std::weak_ptr<void> receiver, std::function<void()> listener) {
    replies.emplace_back(std::move(receiver), std::move(listener));
}

void Engine::deliverReplies() {
    // The queue is emptied first, so a reply posted by a listener waits for the next frame and
    // does not disturb this loop.
    for (const auto& [receiver, listener] : std::exchange(replies, {}))
        if (!receiver.expired())
            contain(listener);
}

void Engine::reportFailure() {
    std::string message = "an unknown failure";
    try {
        // Rethrows the exception being handled, so this may only be called from within a catch
        // block.
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    console::error(message);
    failureSwallowed.raise(message);
}

} // namespace morqi
