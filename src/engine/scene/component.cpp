/*
 * Passes a component's requests on to the services that carry them out: Lifecycle for enabling and
 * destruction, RoutineRunner for routines.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_runner.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Use<Lifecycle>().Refresh({this});
}

void Component::Destroy() {
    Use<Lifecycle>().DestroyLater(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->ActiveInHierarchy()) {
        Log::Warning("a routine cannot start on the inactive object {}", _node->Name());
        return {};
    }
    // Set before the start, because the routine runs at once and may itself cause StopAllRoutines,
    // which does nothing without this flag.
    _hasRoutines = true;
    return Use<RoutineRunner>().Start(this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Use<RoutineRunner>().StopAll(this);
}

}  // namespace Engine
