#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/routine.h"

namespace Engine {

struct RunningRoutine : Tracked {
    RunningRoutine(const Tracked* owner, Routine routine) : owner(owner), routine(std::move(routine)) {}

    const Tracked* owner;
    Routine routine;
    std::coroutine_handle<> innermost;
    std::function<bool()> isWaitOver;
    bool waitsForFrameEnd = false;
    bool finished = false;
};

/// Resumes the routines whose waits are over. Internal to the engine.
class RoutineRunner : public Service {
public:
    RoutineHandle Start(const Tracked* owner, Routine routine);
    void StopAll(const Tracked* owner);
    void Resume(bool atFrameEnd);
    /// Never called from inside a routine.
    void DropFinished();

private:
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

}  // namespace Engine
