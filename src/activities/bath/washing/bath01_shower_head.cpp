/*
 * Rinses off the foam that the shower ball's spots carry. A spot whose collider is on still has
 * foam; Rinse switches it off, and when none is on, Finish ends the step. Letting go sends the
 * head home, and it is offered again once it has arrived.
 */
#include "activities/bath/washing/bath01_shower_head.h"

#include "activities/bath/washing/bath01_shower_ball.h"

namespace {

constexpr float kHandAfter = 1;
constexpr float kHeldScale = 1.2f;
constexpr float kRinseSeconds = 1;
constexpr float kLastPause = 1;

}  // namespace

void Bath01ShowerHead::Begin() {
    baby = Baby();
    ChosenFoamSpots(bubbleParent)->SetActive(true);
    DelayCallback(kHandAfter, Bind([this] { BringIn(); }));
}

void Bath01ShowerHead::OnClick(Node* head) {
    PlaySound("object_select");
    LowerHand();
    SetParticleEmission(eff, true);
    SetScale(head, kHeldScale);
}

void Bath01ShowerHead::OnDrag(Node* /*head*/) {
    if (IsDone()) return;
    PlaySound("bath_1_shower");
    Node* spots = ChosenFoamSpots(bubbleParent);
    for (Node* spot : spots->Children()) {
        if (spot->Get<Collider>()->Enabled() && collider->OverlapPoint(spot->Position())) Rinse(spot);
    }
    const auto foamed = [](const Node* spot) { return spot->Get<Collider>()->Enabled(); };
    if (std::ranges::none_of(spots->Children(), foamed)) StartRoutine(Finish());
}

void Bath01ShowerHead::Rinse(Node* spot) {
    // Several spots can be rinsed in one drag, so the sound and the animation start only if the
    // baby isn't splattering yet. OnRelease sets the idle animation, which lets the next spray
    // start them again.
    if (baby->AnimationName().find("splatter") == std::string::npos) {
        PlaySound(BabyKey("bath_1_{0}_joy_02"));
        SetAnimation(baby, StageAni("splatter"), true);
    }
    // Switched off at once and not after the fade, so the next drag passes over this spot and
    // OnDrag already counts it as rinsed.
    spot->Get<Collider>()->SetEnabled(false);
    Tweens::MoveY(spot, spot->Position().y - 1, kRinseSeconds).SetEase(Ease::Linear);
    auto* foam = spot->Get<Skeleton>();
    Tweens::Fade(foam, 0, kRinseSeconds).SetEase(Ease::Linear);
}

Routine Bath01ShowerHead::Finish() {
    SetParticleEmission(eff, false);
    SetUserTouch(obj, false);
    PlaySound(BabyKey("bath_1_{0}_wash"));
    SetAnimation(baby, StageAni("fresh"), true);
    PlaySound("bath_1_shower_particle");
    PlayEffect(BathEffect::Clean);
    co_await SendAway(obj);
    co_await After(kLastPause);
    // The bubbles have run since the tooth brushing began. The search can come back empty, and
    // then there is nothing to stop.
    if (Node* bubbles =
            EffectManager::Instance()->FindEffect(static_cast<int>(BathEffect::Bubbles), -1, true)) {
        SetParticleEmission(bubbles->GetAllInChildren<ParticleSystem>(), false);
    }
    Done();
}

void Bath01ShowerHead::OnRelease(Node* head) {
    SetParticleEmission(eff, false);
    SetUserTouch(head, false);
    SetAnimation(baby, StageAni("idle_01"), true);
    SetScale(head, 1);
    SlideHome(head, Bind([this] { Offer(); }), /*quietly=*/true);
}
