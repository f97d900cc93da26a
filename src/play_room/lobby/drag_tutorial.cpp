#include "play_room/lobby/drag_tutorial.h"

#include "framework/activity.h"
#include "play_room/lobby/lobby_baby.h"

namespace {

constexpr float kFarEnough = 0.5f;
constexpr float kSlideBackSeconds = 0.5f;

}  // namespace

void DragTutorial::Begin(float delay, Action solved) {
    _state = EState::Waiting;
    _touchTimer = delay;
    _solved = std::move(solved);
}

void DragTutorial::Update() {
    if (_touchTimer > 0) {
        _touchTimer -= Time::Delta();
    } else if (_state == EState::Waiting) {
        if (Input::PointerDown() && baby->BodyCollider()->OverlapPoint(GetMouseWorldPosition())) Lift();
    } else if (_state == EState::Dragging) {
        Input::PointerHeld() ? Follow() : Drop();
    }
}

void DragTutorial::Lift() {
    _state = EState::Dragging;
    _progress = 0;
    _grip = GetMouseWorldPosition().y - kBabySpot.y;
    hand->SetActive(false);
    baby->SetTailEffect(true);
    baby->sk->Play("float", true);
    PlaySound(baby->Voice("float"));
}

void DragTutorial::Follow() {
    _progress = InverseLerp(kBabySpot.y, target->Position().y, GetMouseWorldPosition().y - _grip);
    baby->GetNode()->SetPosition(Lerp(kBabySpot, target->Position(), _progress));
    target->SetLocalScale(_progress > kFarEnough ? 1.1f : 1);
}

void DragTutorial::Drop() {
    StopSound(baby->Voice("float"));
    target->SetLocalScale(1);
    if (_progress >= kFarEnough) {
        _state = EState::Off;
        _solved();
        return;
    }
    _state = EState::SlidingBack;
    const Action tryAgain = Bind([this] {
        hand->SetActive(true);
        baby->SetTailEffect(false);
        _state = EState::Waiting;
    });
    DoLocalMoveHorizontal(baby->GetNode(), kBabySpot, kSlideBackSeconds,
                          Bind([this, tryAgain] { baby->TutoLand(tryAgain); }));
}
