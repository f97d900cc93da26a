/*
 * Owns the started routines and resumes those whose wait is over; stopping one only sets a flag,
 * and `DropFinished` frees its coroutine later, when none is executing.
 */
#include "engine/scene/routine_runner.h"

namespace Engine {

RoutineHandle RoutineRunner::Start(const Tracked* owner, Routine routine) {
    const Routine::Handle handle = routine._handle;
    RunningRoutine* running =
        _routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    // Must be set before the first resume, as a `co_await` reads it.
    handle.promise().running = running;
    handle.resume();
    return RoutineHandle(running);
}

void RoutineRunner::StopAll(const Tracked* owner) {
    for (const auto& running : _routines) {
        if (running->owner == owner) running->finished = true;
    }
}

void RoutineRunner::Resume(bool atFrameEnd) {
    // A resumed routine may start others. The fixed count leaves them for a later pass, and
    // `running` survives growth of the vector because it refers to the heap object.
    for (std::size_t i = 0, count = _routines.size(); i < count; ++i) {
        RunningRoutine& running = *_routines[i];
        if (!running.finished && running.waitsForFrameEnd == atFrameEnd && running.isWaitOver()) {
            running.innermost.resume();
        }
    }
    DropFinished();
}

void RoutineRunner::DropFinished() {
    std::erase_if(_routines, [](const auto& running) { return running->finished; });
}

}  // namespace Engine
