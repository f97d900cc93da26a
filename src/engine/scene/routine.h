#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/callback.h"

namespace Engine {

struct RunningRoutine;

/// A method that takes its time: `Routine Greet() { Wave(); co_await Seconds(2); Smile(); }`, run with
/// `StartRoutine(Greet())`. It can wait for the things below, for a tween and for another routine.
/// Take parameters by value. g++ 12 miscompiles a ternary, or a temporary that holds a string, inside
/// `co_await`: name such a value first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) noexcept;
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Handle caller;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const { return false; }
    Handle await_suspend(Handle caller);
    void await_resume() const {}

private:
    friend class RoutineRunner;

    explicit Routine(Handle handle) : _handle(handle) {}

    Handle _handle;
};

/// A started routine. Safe to use when that has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(RunningRoutine* running);

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> _running;
};

/// Waits for a condition, which is tested once a frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver, bool atFrameEnd = false)
        : _isOver(std::move(isOver)), _atFrameEnd(atFrameEnd) {}

    bool await_ready() const { return !_atFrameEnd && _isOver(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const {}

private:
    std::function<bool()> _isOver;
    bool _atFrameEnd;
};

Wait NextFrame();
Wait EndOfFrame();
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait Until(std::function<bool()> condition);

/// Lets a routine wait for a callback: `Signal landed; hand->HandUp(pack, landed); co_await landed;`.
/// The wait uses the signal up, so one can serve several times.
class Signal {
public:
    template <class... Args>
    operator Callback<Args...>() const {
        return Callback<Args...>::SelfContained([raised = _raised] { *raised = true; });
    }

    Wait operator co_await() const;

private:
    std::shared_ptr<bool> _raised = std::make_shared<bool>(false);
};

}  // namespace Engine
