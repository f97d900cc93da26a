#pragma once

#include "engine/prelude.h"
#include "framework/gestures/finger.h"

class LobbyBaby;

/// The second tutorial: the child slides the first baby up onto the eating object. The baby takes the finger
/// itself, since the room is blocked meanwhile.
class DragTutorial : public Component {
public:
    static constexpr Vec2 kBabySpot{-1.25f, -2.91f};
    static constexpr float kCameraX = -1.92f;

    /// Presses count after `delay` seconds; `solved` runs when the baby is let go near enough to the object.
    void Begin(float delay, Action solved);
    bool IsWaitingForPress() const { return _touchTimer <= 0 && _state == EState::Waiting; }

    Ref<LobbyBaby> baby;
    Ref<Node> target;
    Ref<Node> hand;

protected:
    void Awake() override;
    void Update() override;

private:
    enum class EState { Off, Waiting, Dragging, SlidingBack };

    void Lift(Vec2 point);
    void Follow(Vec2 point);
    /// A baby that is let go rather than dropped slides back, however far it had come.
    void Drop(bool lifted);

    EState _state = EState::Off;
    float _touchTimer = 0;
    /// How far the baby has come from its spot (0) to the object (1).
    float _progress = 0;
    /// How far above the baby's spot, where its feet are, the finger took it: the baby keeps under the
    /// finger as it was taken, rather than leaping up to put its feet there.
    float _grip = 0;
    Action _solved;
    /// Comes down on the baby.
    Finger _finger;
};
