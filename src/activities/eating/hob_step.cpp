/*
 * Leads from the food to the button and on to the cooking, with `state` deciding which guide is
 * shown and whether a press counts.
 */
#include "activities/eating/hob_step.h"

void HobStep::StartSequence() {
    if (state == State::Food) DragStep::StartSequence();
    if (state == State::Button) SetGuide(OffButtonSequence(kGuideSound, kGuideDelay, kForever));
}

void HobStep::OfferButton() {
    // Set before the guide starts, since `StartSequence` chooses by it.
    state = State::Button;
    GuideOnce(ArmButton());
    StartSequence();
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
    // Changed before anything else, so that a second press does not start `Cook` twice.
    state = State::Cooking;
    StopSequence();
    LightButton();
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
