/*
 * Carries a fruit from its entrance to two halves at rest. `Intro` turns touch on and starts the
 * looping hand guide; a press stops the guide and begins the swipe, drags test it, and a finished
 * swipe starts `Halve`, which ends by handing over to the step's own `UseHalves`.
 */
#include "activities/eating/puree/halving_step.h"

void HalvingStep::Begin() {
    EatingData()->BabyIdleAni(Baby(), BabyKey("puree_0_{0}_idle"));
    StartRoutine(Intro());
}

Routine HalvingStep::Intro() {
    PlaySound("object_appear");
    co_await RiseIn(board, 0.5f);
    co_await SlideIn(whole);
    SetUserTouch(whole, true);
    GuideOnce(SetTouchGuide01(0, 1));
    StartSequence();
}

void HalvingStep::StartSequence() {
    SetGuide(SetTouchGuide01(kGuideDelay, kForever));
}

void HalvingStep::StopSequence() {
    hand->SetActive(false);
    BaseLifeCycle::StopSequence();
}

void HalvingStep::OnClick(Node* /*sender*/) {
    StopSequence();
    _cut.Begin();
    EatingData()->InitTailEffect(_cut.Origin());
}

void HalvingStep::OnDrag(Node* /*sender*/) {
    EatingData()->SetTailPosition(GetMouseWorldPosition());
    if (!_halved && _cut.IsDone()) StartRoutine(Halve());
}

void HalvingStep::OnRelease(Node* /*sender*/) {
    EatingData()->SetTailEffect(false);
    // A child who only taps still needs to be shown the swipe.
    if (!_halved) StartSequence();
}

Routine HalvingStep::Halve() {
    // Set before the first wait, so that further drags cannot start a second halving and a release
    // no longer brings the guide back.
    _halved = true;
    whole->Get<SpriteRenderer>()->SetEnabled(false);
    PlayEffect(halvingEffect, whole->Position());
    PlaySound(halvingSound);
    for (Node* half : halves) {
        const float seconds = Random::Range(0.4f, 0.6f);
        half->SetActive(true);
        Tweens::LocalMoveX(half, 0, seconds).SetEase(Ease::Linear);
        // Shares `seconds` with the sideways move, so that the hop ends as the half arrives.
        Tweens::LocalMoveY(half, Random::Range(0.5f, 0.8f), seconds).SetEase(Curves::Hop());
    }
    co_await After(kPauseSeconds);

    whole->SetActive(false);
    EatingData()->SetTailEffect(false);
    PlaySound("object_disappear");
    co_await UseHalves();
}
