#include "activities/art/wreath/art03_shears.h"

#include "engine/physics/rigidbody.h"

namespace {

constexpr float kTwigGravity = 2;
constexpr float kThrowUp = 5;

}  // namespace

void Art03Shears::Begin() {
    count = 0;
    StartRoutine(SetTarget());
}

Routine Art03Shears::SetTarget() {
    PlaySound("flower_2_twigs_appear");
    for (const Ref<Collider>& twig : target) {
        Tweens::Scale(twig->GetNode(), 1, 0.5f).SetEase(Ease::OutBack);
        co_await After(0.3f);
    }
    BringIn();
}

void Art03Shears::OnClick(Node* sender) {
    Tweens::Kill(sender);
    TakeUp();
    PlaySound("flower_2_scissors");
    blades->Play("scissors", true);
}

void Art03Shears::OnDrag(Node* /*sender*/) {
    const Vec2 point = obj->Child(0)->Position();
    for (const Ref<Collider>& twig : target) {
        if (twig->Enabled() && twig->OverlapPoint(point)) Cut(twig);
    }
}

void Art03Shears::Cut(Collider* twig) {
    Node* node = twig->GetNode();
    PlaySound("flower_2_scissors_cut");
    PlayEffect(ArtEffect::TwigCut, node->Position());
    ++count;
    twig->SetEnabled(false);
    // Twigs on the left fly off to the left, those on the right to the right, and higher ones faster.
    auto* body = node->Get<Rigidbody>();
    body->gravityScale = kTwigGravity;
    body->startVelocity = node->Position() + Vec2(0, kThrowUp);
    body->SetDynamic(true);
    if (count == kTwigs) StartRoutine(Finish());
}

Routine Art03Shears::Finish() {
    StopSound("flower_2_scissors");
    SetUserTouch(obj, false);
    blades->PlayEmpty();
    StopSequence();
    co_await After(1.5f);
    PlaySound("object_disappear");
    // The shears, not their holder: they are at the last twig, wherever that is.
    co_await GoToOutSide(obj, Side::Right, kAwayX, 0.8f);
    for (const Ref<Collider>& twig : target) twig->GetNode()->SetActive(false);
    Done();
}

void Art03Shears::OnRelease(Node* /*sender*/) {
    StopSound("flower_2_scissors");
    blades->PlayEmpty();
    PutDown();
}
