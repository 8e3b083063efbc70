#pragma once
// The frame loop. It knows nothing of the game.

#include "engine/Scheduler.h"
#include "platform/Signal.h"

#include <string>

namespace morqi {

class Scene;
class Store;

class Engine {
public:
    /// Builds the scene's objects and adds its components.
    using SceneBuilder = std::function<std::unique_ptr<Scene>(Engine&)>;

    static constexpr Seconds kFixedStep{0.02};
    /// However long a frame took, scaled time moves on by no more than this.
    static constexpr Seconds kLongestFrame{0.1};

    Engine(Store& store, SceneBuilder buildScene);
    ~Engine();

    /// Builds the scene in place of the current one, and runs its scene-load hooks and then its start hooks.
    void loadScene();
    void requestReload() { reloadRequested = true; }
    Scene& scene() const { return *currentScene; }
    /// How many scenes have been loaded.
    int sceneCount() const { return scenesLoaded; }

    /// One frame, `elapsed` real time after the one before.
    void step(Seconds elapsed);
    const Time& time() const { return now; }

    /// Starts a routine that outlives the scene.
    RoutineHandle start(Routine routine) { return routines.start(std::move(routine), this); }
    /// Runs `listener` at the start of the next frame, unless `receiver` has expired by then.
    void post(std::weak_ptr<void> receiver, std::function<void()> listener);

    /// Runs `work`. If it throws, the failure is logged and the game goes on.
    template <class Work>
    void contain(const Work& work) {
        try {
            work();
        } catch (...) {
            reportFailure();
        }
    }
    /// Raised for every exception that the engine or a guard of the game swallowed.
    Signal<const std::string&> failureSwallowed;

    /// The frames a second that the window aims for.
    int targetFrameRate = 60;
    Scheduler routines{now, [this] { reportFailure(); }};

private:
    void reportFailure();
    void deliverReplies();

    Store& store;
    SceneBuilder buildScene;
    Time now;
    Seconds unfixed{}; ///< scaled time that no fixed step has used yet
    std::vector<std::pair<std::weak_ptr<void>, std::function<void()>>> replies;
    std::unique_ptr<Scene> currentScene;
    int scenesLoaded = 0;
    bool reloadRequested = false;
};

} // namespace morqi
