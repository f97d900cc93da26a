#include "activities/art/wreath/art03_wreath.h"

void Art03Wreath::Begin() {
    StartRoutine(Offer());
}

Routine Art03Wreath::Offer() {
    co_await After(1);
    const Signal up;
    hand->HandUp(parent, up);
    co_await up;
    SetUserTouch(obj, true);
    StartSequence();
}

void Art03Wreath::OnClick(Node* sender) {
    Tweens::Kill(sender);
    PlaySound("object_select");
    _pulse = Tweens::Fade(target.Get(), 1, 0.5f).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
    hand->HandDown();
    SetScale(sender, kHeldScale);
}

void Art03Wreath::OnRelease(Node* sender) {
    _pulse.RewindAndKill();
    SetUserTouch(sender, false);
    if (target->GetNode()->Get<Collider>()->OverlapPoint(sender->Position())) {
        StartRoutine(Place());
        return;
    }
    SetScale(sender, kRestingScale);
    PlaySound("object_put");
    hand->JustHandUp(sender, parent->Child(0), Bind([this] {
                         SetUserTouch(obj, true);
                         StartSequence();
                     }));
}

Routine Art03Wreath::Place() {
    PlaySound("flower_2_frame_stick");
    obj->SetPosition(target->GetNode()->Position());
    co_await Tweens::Scale(obj, 1, 0.5f).SetEase(Ease::OutBack);
    ShowPlaced();
    Done();
}

void Art03Wreath::ShowPlaced() {
    target->GetNode()->Child(0)->Get<SpriteRenderer>()->SetEnabled(true);
    target->SetEnabled(false);
    obj->SetActive(false);
}
