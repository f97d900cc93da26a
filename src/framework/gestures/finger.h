#pragma once

#include "engine/prelude.h"

namespace Engine {
class Camera;
}

class BaseLifeCycle;

/// A touch that need not land on a thing: a stroke that follows the finger, a hold, a press anywhere. It
/// hears the primary pointer through the input manager, before the steps update, as a touchable's events
/// come; what it ends is handled here once for every step that uses it:
/// - a press over the interface (the back button, a popup's buttons) begins nothing, and neither does one
///   while the input manager is paused, nor one outside `area` when it is set;
/// - a pause, the back key or the game sent to the background ends a press without a lift
///   (`onRelease(false)`), as `UserInput::IsLetGo` tells for a touchable; the finger must come down again;
/// - the guide of `guided` keeps still while the finger is down, and starts again after it while the step
///   still waits.
/// Switching it off during a press ends that press without a release, as for a touchable.
///
/// `finger->onPress.Wire(Bind(&Step::BeginStroke))`, `onMove` for a stroke, `IsDown()` for a hold.
class Finger : public Component {
public:
    /// Where a press may begin; anywhere when unset.
    Ref<Collider> area;
    /// The camera through which its points are seen; the main one when unset.
    Ref<Camera> camera;
    /// The step whose guide it stops and starts.
    Ref<BaseLifeCycle> guided;

    /// A press began at this world point.
    Event<Vec2> onPress;
    /// In every later frame in which the finger is down, with where it is.
    Event<Vec2> onMove;
    /// The press has ended: true when the finger was lifted, false when it was let go.
    Event<bool> onRelease;

    bool IsDown() const { return _down; }
    /// Where the finger is, or was last while it was down.
    Vec2 Point() const { return _point; }
    /// Takes a finger that is already down, whatever it came down on, as if it had come down now but
    /// without `onPress`. Returns whether there was one.
    bool TakeHeld();

    /// Before the steps, after the input manager.
    int ExecutionOrder() const override { return -50; }

protected:
    void Update() override;
    void OnDisable() override { _down = false; }
    void OnApplicationPause(bool paused) override;

private:
    Vec2 WorldPoint(Vec2 screen) const;
    void End(bool lifted);

    bool _down = false;
    Vec2 _point{0};
};
