/*
 * Drives coroutines by keeping a shared Task for each and resuming its innermost coroutine once
 * its wait is met. Suspending records the kind and end of the wait in the Task, and the two resume
 * passes read them to choose what runs. Ending and stopping only set a flag; the Task stays in the
 * list until sweep(), so a pass can walk the list while routines start or stop others.
 */
#include "engine/Scheduler.h"

namespace morqi {

struct Task {
    Routine root;
    const void* owner;
    const Time& time;
    std::coroutine_handle<> innermost;
    Wait::Kind waitsFor = Wait::Kind::ScaledTime;
    Seconds until{};
    long sinceFrame = 0;
    bool over = false;

    Seconds now() const { return waitsFor == Wait::Kind::RealTime ? time.real : time.scaled; }
};

void Routine::promise_type::Pause::await_suspend(Coroutine paused) const {
    Task& task = *paused.promise().task;
    task.innermost = paused;
    task.waitsFor = wait.kind;
    task.until = task.now() + wait.span - kRoundingSlack;
    task.sinceFrame = task.time.frame;
}

bool RoutineHandle::running() const {
    const auto started = task.lock();
    return started && !started->over;
}

void RoutineHandle::stop() const {
    if (const auto started = task.lock())
        started->over = true;
}

RoutineHandle Scheduler::start(Routine routine, const void* owner) {
    const Routine::Coroutine coroutine = routine.coroutine;
    const auto task = std::make_shared<Task>(Task{std::move(routine), owner, time, coroutine});
    // Linked and listed before the first resume, because the first wait writes its state through
    // this pointer.
    coroutine.promise().task = task.get();
    tasks.push_back(task);
    resume(*task);
    return RoutineHandle(task);
}

void Scheduler::stopAll(const void* owner) {
    for (const auto& task : tasks)
        if (task->owner == owner)
            task->over = true;
}

void Scheduler::resumeDue() {
    resumeWhere([this](const Task& task) {
        // Even a wait of zero lasts until the next frame: one begun in frame 7 is not due before
        // the counter reads 8.
        return task.waitsFor != Wait::Kind::EndOfFrame && task.sinceFrame < time.frame &&
               task.until <= task.now();
    });
}

void Scheduler::resumeAtEndOfFrame() {
    resumeWhere([](const Task& task) { return task.waitsFor == Wait::Kind::EndOfFrame; });
}

void Scheduler::sweep() {
    std::erase_if(tasks, [](const auto& task) { return task->over; });
}

template <class IsDue>
void Scheduler::resumeWhere(IsDue isDue) {
    // By index, because routines start others.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i]->over || !isDue(*tasks[i]))
            continue;
        try {
            resume(*tasks[i]);
        } catch (...) {
            onFailure();
        }
    }
}

void Scheduler::resume(Task& task) {
    task.innermost.resume();
    if (!task.root.coroutine.done())
        return;
    // Set before the rethrow, so that a failed routine is not resumed again and sweep() drops it.
    task.over = true;
    if (const std::exception_ptr failure = task.root.coroutine.promise().failure)
        std::rethrow_exception(failure);
}

} // namespace morqi
