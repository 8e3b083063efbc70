#pragma once
// Timed behaviour, written as straight-line code that waits.

#include "platform/Clock.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace morqi {

struct Task;

/// What a routine waits for. No wait but the end of the frame is over in the frame in which it began.
struct [[nodiscard]] Wait {
    enum class Kind { RealTime, ScaledTime, EndOfFrame };
    Kind kind;
    Seconds span{};
};

/// Runs on while the game is minimised or the machine suspended.
inline Wait realTime(Seconds span) {
    return {Wait::Kind::RealTime, span};
}
/// The time that tweens run on, which passes only in frames.
inline Wait scaledTime(Seconds span) {
    return {Wait::Kind::ScaledTime, span};
}
inline Wait nextFrame() {
    return {Wait::Kind::ScaledTime};
}
inline Wait endOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// A coroutine that does nothing until a component starts it or another routine awaits it. It may await
/// a `Wait` or another routine. Take its arguments by value, and never make one from a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct Pause : std::suspend_always {
            Wait wait;
            void await_suspend(Coroutine paused) const;
        };
        struct Call : std::suspend_always {
            Coroutine callee;
            Coroutine await_suspend(Coroutine from) const {
                callee.promise().task = from.promise().task;
                callee.promise().caller = from;
                return callee;
            }
            void await_resume() const {
                if (callee.promise().failure)
                    std::rethrow_exception(callee.promise().failure);
            }
        };
        struct Return : std::suspend_always {
            std::coroutine_handle<> await_suspend(Coroutine ended) const noexcept {
                return ended.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Return final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
        Pause await_transform(Wait wait) const { return {{}, wait}; }
        Call await_transform(const Routine& routine) const { return {{}, routine.coroutine}; }
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine)
            coroutine.destroy();
    }

private:
    friend class Scheduler;
    explicit Routine(Coroutine coroutine) : coroutine(coroutine) {}

    Coroutine coroutine;
};

/// A started routine. An empty handle, or that of a routine that has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool running() const;
    /// It does not go on from its wait, nor do the routines that it is awaiting.
    void stop() const;

private:
    std::weak_ptr<Task> task;
};

} // namespace morqi
