/*
 * Follows the primary pointer as one press at a time and reports its start, moves and end as
 * events. Hear runs the cycle frame by frame; TakeHeld joins it midway, and both share the down
 * flag and the last point.
 */
#include "framework/gestures/finger.h"

#include "engine/render/camera.h"
#include "framework/stage/base_life_cycle.h"
#include "module/input/input_manager.h"

using Vorla::Module::Input::InputManager;

bool Finger::TakeHeld() {
    const InputManager& input = *InputManager::Instance();
    if (_down) return true;
    if (input.LetsGo() || !input.PrimaryPointer().held) return false;
    _down = true;
    _point = WorldPoint(input.PrimaryPointer().screen);
    if (_guided) _guided->GuidePressed();
    return true;
}

void Finger::Hear() {
    const InputManager& input = *InputManager::Instance();
    const InputManager::Pointer pointer = input.PrimaryPointer();
    if (_down) {
        if (input.LetsGo()) {
            End(false);
        } else if (pointer.held) {
            _point = WorldPoint(pointer.screen);
            if (_guided) _guided->StopSequence();
            onMove.Invoke(_point);
        } else {
            End(true);
        }
        return;
    }
    if (!pointer.pressed || pointer.overInterface || input.LetsGo()) return;
    const Vec2 point = WorldPoint(pointer.screen);
    // Tested at the press alone: a stroke may then leave the area.
    if (area && !area->OverlapPoint(point)) return;
    _down = true;
    _point = point;
    if (_guided) _guided->GuidePressed();
    onPress.Invoke(point);
    if (_guided) _guided->FirstTouchOver();
}

Vec2 Finger::WorldPoint(Vec2 screen) const {
    const Camera* seen = camera ? camera.Get() : Camera::Main();
    return seen ? seen->ScreenToWorld(screen) : Vec2(0);
}

void Finger::End(bool lifted) {
    _down = false;
    onRelease.Invoke(lifted);
    BaseLifeCycle* step = _guided;
    // The handlers of onRelease have run by now and may have finished the step or started its
    // guide, so its state is asked afresh.
    if (step && !step->IsDone() && step->IsActiveAndEnabled() && !step->IsGuiding()) step->StartSequence();
}
