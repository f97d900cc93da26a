/*
 * Sets up the services of a run, steps them through a frame in fixed order and keeps the flags for
 * quitting and pausing.
 */
#include "engine/scene/world.h"

#include "engine/core/report.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_runner.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween_runner.h"

namespace Engine {
namespace {

struct RunState : Service {
    bool quitting = false;
    bool paused = false;
};

}  // namespace

// Services end in the reverse of this order, so any later one can still log and read the clock as it ends.
World::World() {
    Use<Reporter>();
    Use<RunState>();
    Time::SetScale(1);
    Use<Lifecycle>();
    Use<RoutineRunner>();
    Use<TweenRunner>();
}

World::~World() {
    // Components hear of the quit while their nodes still exist. `_services` is destroyed only
    // after this body, so both calls can still use it.
    Use<Lifecycle>().NotifyQuit();
    Use<Lifecycle>().DestroyScene(true);
}

// The order matters: routines test their conditions after the tweens have moved, `LateUpdate` sees
// what those routines changed, and doomed nodes go only after the last routines have run.
void World::Step() {
    Lifecycle& lifecycle = Use<Lifecycle>();
    RoutineRunner& routines = Use<RoutineRunner>();
    Time::Advance();
    Use<Scenes>().CarryOutLoad();
    Input::Advance();
    _services.BeginFrame();
    lifecycle.Update();
    Use<TweenRunner>().Advance();
    routines.Resume(false);
    lifecycle.LateUpdate();
    routines.Resume(true);
    lifecycle.DestroyDoomed();
    _services.EndFrame();
}

void Application::Quit() {
    // The exchange returns the old flag, so repeated calls report once.
    if (!std::exchange(Use<RunState>().quitting, true)) Report("quit");
}

bool Application::IsQuitting() {
    return Use<RunState>().quitting;
}

void Application::SetPaused(bool paused) {
    if (std::exchange(Use<RunState>().paused, paused) != paused) Use<Lifecycle>().NotifyPause(paused);
}

bool Application::IsPaused() {
    return Use<RunState>().paused;
}

}  // namespace Engine
