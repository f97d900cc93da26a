/*
 * Carries the bare frame to its outline. The outline pulses while the frame is held, and a good
 * drop runs Place, which grows the frame and then swaps it for the fixed one in ShowPlaced.
 */
#include "activities/art/wreath/art03_wreath.h"

void Art03Wreath::Begin() {
    DelayCallback(1, Bind([this] { BringIn(); }));
}

void Art03Wreath::OnClick(Node* sender) {
    Tweens::Kill(sender);
    DragStep::OnClick(sender);
    _pulse = Tweens::Fade(outline.Get(), 1, 0.5f).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
}

void Art03Wreath::OnRelease(Node* sender) {
    _pulse.RewindAndKill();
    DragStep::OnRelease(sender);
}

void Art03Wreath::OnMissed() {
    PlaySound("object_put");
    DragStep::OnMissed();
}

Routine Art03Wreath::Place() {
    PlaySound("flower_2_frame_stick");
    obj->SetPosition(outline->GetNode()->Position());
    // It grows from the size it was carried at.
    SetScale(obj, kHeldScale);
    co_await Tweens::Scale(obj, 1, 0.5f).SetEase(Ease::OutBack);
    ShowPlaced();
    Done();
}

void Art03Wreath::ShowPlaced() {
    outline->GetNode()->Child(0)->Get<SpriteRenderer>()->SetEnabled(true);
    // Just the renderer goes off, as the node also carries the fixed frame and the spots of later
    // steps.
    outline->SetEnabled(false);
    obj->SetActive(false);
}
