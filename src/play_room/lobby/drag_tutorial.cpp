/*
 * Turns one finger's press, move and release into states: waiting, dragging, and then either off
 * or sliding back to waiting. Update listens to the finger only after the delay and while waiting
 * or dragging, so a press during the slide back does not count.
 */
#include "play_room/lobby/drag_tutorial.h"

#include "framework/activity.h"
#include "play_room/lobby/lobby_baby.h"

namespace {

constexpr float kFarEnough = 0.5f;
constexpr float kSlideBackSeconds = 0.5f;

}  // namespace

void DragTutorial::Awake() {
    _finger.onPress.Wire(Bind(&DragTutorial::Lift));
    _finger.onMove.Wire(Bind(&DragTutorial::Follow));
    _finger.onRelease.Wire(Bind(&DragTutorial::Drop));
}

void DragTutorial::Begin(float delay, Action solved) {
    _state = EState::Waiting;
    _touchTimer = delay;
    _solved = std::move(solved);
    _finger.area = baby->Body()->Get<Collider>();
}

void DragTutorial::Update() {
    if (_touchTimer > 0) {
        _touchTimer -= Time::Delta();
    } else if (_state == EState::Waiting || _state == EState::Dragging) {
        _finger.Hear();
    }
}

void DragTutorial::Lift(Vec2 point) {
    _state = EState::Dragging;
    _progress = 0;
    _grip = point.y - kBabySpot.y;
    hand->SetActive(false);
    baby->SetTailEffect(true);
    baby->sk->Play("float", true);
    PlaySound(baby->Voice("float"));
}

void DragTutorial::Follow(Vec2 point) {
    // Only the finger's height matters; the baby keeps to the line between its spot and the
    // object. Taken 0.5 above the spot, it has a grip of 0.5, so the progress starts at 0.
    _progress = InverseLerp(kBabySpot.y, target->Position().y, point.y - _grip);
    baby->GetNode()->SetPosition(Lerp(kBabySpot, target->Position(), _progress));
    target->SetLocalScale(_progress > kFarEnough ? 1.1f : 1);
}

void DragTutorial::Drop(bool lifted) {
    StopSound(baby->Voice("float"));
    target->SetLocalScale(1);
    if (lifted && _progress >= kFarEnough) {
        _state = EState::Off;
        _solved();
        return;
    }
    _state = EState::SlidingBack;
    // After a failed drop, waiting returns only through this action, which is handed to TutoLand
    // once the slide is over, so the baby cannot be taken on its way back.
    const Action tryAgain = Bind([this] {
        hand->SetActive(true);
        baby->SetTailEffect(false);
        _state = EState::Waiting;
    });
    DoLocalMoveHorizontal(baby->GetNode(), kBabySpot, kSlideBackSeconds,
                          Bind([this, tryAgain] { baby->TutoLand(tryAgain); }));
}
