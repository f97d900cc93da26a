#include "activities/eating/hob_step.h"

Sequence ButtonPulse(SpriteRenderer* offButton, const std::string& soundId, float delay, int loop) {
    const Curve blink{{0, 0}, {0.5f, 1}, {1, 0}};
    return NewGuide(offButton, soundId, delay, loop)
        .Insert(0, Pulse(offButton->GetNode(), 1.1f))
        .Insert(0, Tweens::Fade(offButton, 0.5f, 0.4f).SetEase(blink).SetLoops(2));
}

Sequence HobStep::OffButtonSequence(const std::string& soundId, float delay, int loop) const {
    return ButtonPulse(offButton, soundId, delay, loop);
}

void HobStep::StartSequence() {
    if (state == State::Food) DragStep::StartSequence();
    if (state == State::Button) SetGuide(OffButtonSequence(kGuideSound, kGuideDelay, kForever));
}

void HobStep::OfferButton() {
    state = State::Button;
    firstSequenceGuide = OffButtonSequence(kGuideSound, 0, 1);
    StartSequence();
    SetUserTouch(onButton->GetNode(), true);
}

Routine HobStep::Cover(Node* lid) {
    co_await SendAway(obj);
    PlaySound("object_land");
    co_await Tweens::LocalMoveY(lid, 0, 0.5f).SetEase(Ease::Linear);
    ObjectCommonAnimationWave(lid);
    OfferButton();
}

void HobStep::OnClickOnButton() {
    if (state != State::Button) return;
    state = State::Cooking;
    firstSequenceGuide.RewindAndKill();
    StopSequence();
    SetUserTouch(onButton->GetNode(), false);
    onButton->SetEnabled(true);
    inductionSk->SetTimeScale(1);
    SetSkeletonAnimation(inductionSk, "on-idle", true);
    SetParticleEmission(particle, true);
    StartRoutine(Cook());
}

void HobStep::SwitchOff() {
    SetSkeletonAnimationTime(inductionSk, "on", 0);
    onButton->SetEnabled(false);
    SetParticleEmission(particle, false);
}
