#pragma once
// Keeps the started routines and resumes each when its wait is over.

#include "engine/Routine.h"

#include <functional>
#include <vector>

namespace morqi {

/// Sixty frames of a sixtieth add up to a hair under a second.
constexpr Seconds kRoundingSlack{1e-6};

/// Where the game stands in time.
struct Time {
    long frame = 0;
    Seconds real{};
    Seconds scaled{};
    Seconds delta{}; ///< this frame's duration in scaled time
};

class Scheduler {
public:
    /// `onFailure` is called, inside a catch block, when a routine throws after its first wait.
    Scheduler(const Time& time, std::function<void()> onFailure)
        : time(time), onFailure(std::move(onFailure)) {}

    /// Runs the routine up to its first wait. What it throws until then is thrown to the caller.
    RoutineHandle start(Routine routine, const void* owner);
    void stopAll(const void* owner);

    /// Resumes, in the order in which they were started, the routines whose time has come.
    void resumeDue();
    void resumeAtEndOfFrame();
    /// Frees the routines that have ended or were stopped. Never call it from a routine.
    void sweep();

private:
    template <class IsDue>
    void resumeWhere(IsDue isDue);
    static void resume(Task& task);

    const Time& time;
    std::function<void()> onFailure;
    std::vector<std::shared_ptr<Task>> tasks;
};

} // namespace morqi
