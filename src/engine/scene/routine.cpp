/*
 * Ties coroutines to the frame loop. Awaiting a `Wait` stores the innermost coroutine and its
 * condition in the `RunningRoutine` that the whole chain shares, and the runner resumes it from
 * there. Awaiting another `Routine` runs that one at once with the same `RunningRoutine`, and its
 * end resumes the caller.
 */
#include "engine/scene/routine.h"

#include "engine/core/time.h"
#include "engine/scene/routine_runner.h"

namespace Engine {
namespace {

// The frame check makes even 0 seconds last into the next frame: a wait begun in frame 10 ends in
// frame 11 at the earliest.
Wait UntilClock(double (*clock)(), float seconds) {
    return Wait([clock, end = clock() + seconds - Time::kTolerance, frame = Time::Frame()] {
        return Time::Frame() > frame && clock() >= end;
    });
}

}  // namespace

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    // After a stop the inner routine may end, but its caller must not go on.
    if (promise.caller && !promise.running->finished) return promise.caller;
    promise.running->finished = true;
    return std::noop_coroutine();
}

Routine::Handle Routine::await_suspend(Handle caller) {
    _handle.promise().running = caller.promise().running;
    _handle.promise().caller = caller;
    return _handle;
}

RoutineHandle::RoutineHandle(RunningRoutine* running) : _running(running) {}

bool RoutineHandle::IsRunning() const {
    return _running && !_running->finished;
}

void RoutineHandle::Stop() const {
    if (_running) _running->finished = true;
}

void Wait::await_suspend(Routine::Handle routine) const {
    RunningRoutine& running = *routine.promise().running;
    running.innermost = routine;
    running.isWaitOver = _isOver;
    running.waitsForFrameEnd = _atFrameEnd;
}

Wait NextFrame() {
    return RealSeconds(0);
}

Wait EndOfFrame() {
    return Wait([] { return true; }, true);
}

Wait Seconds(float seconds) {
    return UntilClock(Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return UntilClock(Time::UnscaledNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait Signal::operator co_await() const {
    // Testing clears the flag. A signal raised before the wait is used up by `await_ready`,
    // without suspending.
    return Wait([raised = _raised] { return std::exchange(*raised, false); });
}

}  // namespace Engine
