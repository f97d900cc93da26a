#pragma once

#include "engine/prelude.h"

namespace Engine {
class Camera;
}

class BaseLifeCycle;

/// A touch that need not land on a thing: a stroke that follows the finger, a hold, a press anywhere. The
/// step that owns it calls `Hear` in its update, where it would have read the pointer, and hears the primary
/// pointer through the input manager. What they all need is handled here once:
/// - a press over the interface (the back button, a popup's buttons) begins nothing, and neither does one
///   while the input manager is paused, nor one outside `area` when that is set;
/// - a pause, the back key or the game sent to the background ends a press without a lift
///   (`onRelease(false)`), as `UserInput::IsLetGo` tells for a touchable; the finger must come down again;
/// - the guide of the step that it is given keeps still while the finger is down, and starts again after it
///   while the step still waits.
///
/// `finger.onPress.Wire(step->Bind(&Step::BeginStroke))`, `onMove` for a stroke, `IsDown()` for a hold.
class Finger {
public:
    /// `guided` is the step whose guide it stops and starts, if any; usually the owner.
    explicit Finger(BaseLifeCycle* guided = nullptr) : _guided(guided) {}

    /// Where a press may begin; anywhere when unset.
    Ref<Collider> area;
    /// The camera through which its points are seen; the main one when unset.
    Ref<Camera> camera;

    /// A press began at this world point.
    Event<Vec2> onPress;
    /// In every later frame in which the finger is down, with where it is.
    Event<Vec2> onMove;
    /// The press has ended: true when the finger was lifted, false when it was let go.
    Event<bool> onRelease;

    /// Takes this frame's pointer, and raises what it did.
    void Hear();
    /// Ends a press without a release: for a step whose swipes are over while the finger is still down.
    void Drop() { _down = false; }
    /// Takes a finger that is already down, whatever it came down on, as if it had come down now but
    /// without `onPress`. Returns whether there was one.
    bool TakeHeld();

    bool IsDown() const { return _down; }
    /// Where the finger is, or was last while it was down.
    Vec2 Point() const { return _point; }

private:
    Vec2 WorldPoint(Vec2 screen) const;
    void End(bool lifted);

    BaseLifeCycle* _guided;
    bool _down = false;
    Vec2 _point{0};
};
