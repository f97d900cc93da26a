/*
 * Moves the can's lid, slides the can in and out, and flies things into it along a curve. Calls
 * only start an animation; the caller's action follows later.
 */
#include "activities/diaper/diaper_trash.h"

namespace {

constexpr float kSlideSeconds = 1;
constexpr float kThrowSeconds = 0.5f;

}  // namespace

void DiaperTrash::SetTrashAni(bool closed) {
    // The sounds depend on the animation still set, so both tests must come before SetAnimation
    // replaces it.
    if (closed && sk->AnimationName() == "open") PlaySound("diaper_1_trashcan_close");
    if (!closed && sk->AnimationName() == "idle") PlaySound("diaper_1_trashcan_open");
    SetAnimation(sk, closed ? "idle" : "open", true);
}

void DiaperTrash::MovePos(bool in, Action act) {
    if (in) PlaySound("object_appear");
    Tweens::Move(obj, pos[in ? 0 : 1]->Position(), kSlideSeconds)
        .SetEase(in ? Ease::OutBack : Ease::InBack)
        .OnComplete(std::move(act));
}

void DiaperTrash::MoveToTrash(Node* object, float scale, Action act) {
    bezierMove->pos[0]->SetPosition(object->Position());
    bezierMove->MoveBezier(
        object, DiaperOrder::kInsideCan, kThrowSeconds, scale, [] { PlaySound("diaper_1_diaper_throw"); },
        Bind([this, act] {
            ObjectCommonAnimationWave(obj);
            act();
        }));
}
