/*
 * Brings in a bottle, pumps foam onto the ball and then lets the child rub it over the baby. Each
 * foam spot keeps its own progress in its collider: off means bare, on means foamed. OnDrag
 * switches on the spots that the ball reaches, and when none is left off the ball flies out and
 * the step ends.
 */
#include "activities/bath/washing/bath01_shower_ball.h"

namespace {

constexpr float kHandAfter = 1;
constexpr float kBottleSlideSeconds = 1.2f;
constexpr float kPumpAfter = 0.5f;
constexpr float kReadyAfter = 1.5f;
constexpr Vec2 kPumpOffset{-0.4f, 0.4f};
constexpr float kHeldScale = 1.1f;
constexpr float kFoamSeconds = 0.5f;

}  // namespace

Node* ChosenFoamSpots(const Node* bubbleParent) {
    return bubbleParent->Child(TendraGameData::Instance()->ChosenBaby());
}

void Bath01ShowerBall::Begin() {
    baby = Baby();
    _lathering = false;
    BathData()->BabyIdleAni(baby);
    ChosenFoamSpots(bubbleParent)->SetActive(true);
    StartRoutine(LeadIn());
}

Routine Bath01ShowerBall::LeadIn() {
    co_await After(kHandAfter);
    hand->HandUp(parent);
    co_await SlideIn(bodyWash->GetNode(), kBottleSlideSeconds);
    bodyWash->Play("bodywash");
    co_await After(kPumpAfter);
    PlaySound("showerball_pump");
    PlayEffect(BathEffect::Pump, obj->Position() + kPumpOffset);
    // The pause above already took 0.5 s of the 1.5 s, so the ball is offered one second after the
    // pump.
    co_await After(kReadyAfter - kPumpAfter);
    Offer();
    SendAway(bodyWash->GetNode());
}

void Bath01ShowerBall::OnClick(Node* prop) {
    Tweens::Kill(prop);
    // The exchange returns the old value, so the hand is lowered and the eyes close at the first
    // touch and not at later ones.
    if (!std::exchange(_lathering, true)) {
        LowerHand();
        baby->ClearTrack();
        SetAnimation(baby, StageAni("closeeyes"), true);
    }
    ball->Play("move", true);
    PlaySound("object_select");
    SetScale(prop, kHeldScale);
    SetParticleEmission(eff, true);
}

void Bath01ShowerBall::OnDrag(Node* prop) {
    if (IsDone()) return;
    const Collider* reach = prop->Get<Collider>();
    Node* spots = ChosenFoamSpots(bubbleParent);
    for (Node* spot : spots->Children()) {
        auto* foam = spot->Get<Collider>();
        // The test uses the ball's collider and the spot's position, so it works while the spot's
        // own collider is off. Skipping foamed spots keeps their tweens from starting again.
        if (foam->Enabled() || !reach->OverlapPoint(spot->Position())) continue;
        PlaySound("bath_1_ball");
        Tweens::Scale(spot, 1, kFoamSeconds).SetEase(Ease::OutBack);
        Tweens::LocalRotate(spot, Random::Range(-180.f, 180.f), kFoamSeconds).SetEase(Ease::OutBack);
        foam->SetEnabled(true);
    }
    const auto foamed = [](const Node* spot) { return spot->Get<Collider>()->Enabled(); };
    if (!std::ranges::all_of(spots->Children(), foamed)) return;
    SetParticleEmission(eff, false);
    ball->PlayEmpty();
    FlyOut(Bind([this] { Done(); }));
}

void Bath01ShowerBall::OnRelease(Node* prop) {
    SetParticleEmission(eff, false);
    ball->PlayEmpty();
    SetScale(prop, 1);
}
