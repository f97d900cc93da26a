/*
 * Takes the second half of a lemon through squeezing and pouring. Offer hands each prop to the
 * child by turning on its touch and the matching guide. Each of three twists plays the next fill
 * animation, after which the bottle comes in and the squeezer itself becomes the thing to drag.
 * `_count` drives this: StartSequence picks the guide from it, and Squeeze the fill animation and
 * the moment to go on.
 */
#include "activities/eating/puree/eating0402_lemon.h"

namespace {

/// Between the back and the front of the bottle.
constexpr int kPouringOrder = 16;
/// How far from the squeezer a twist's twinkle may appear.
constexpr float kTwinkleReach = 2;
constexpr float kPourSeconds = 2;
constexpr float kStreamSeconds = 1.5f;

}  // namespace

void Eating0402Lemon::StartSequence() {
    if (!IsHalved()) {
        HalvingStep::StartSequence();
    } else if (_count < kSqueezes) {
        SetGuide(SetTouchGuide02());
    } else {
        GuideTo(squeezer->GetNode());
    }
}

void Eating0402Lemon::Offer(const Skeleton* prop) {
    SetUserTouch(prop->GetNode(), true);
    StartSequence();
}

Routine Eating0402Lemon::UseHalves() {
    Node* half = halves[1];
    GoToOutSide(board, Side::Left);
    GoToOutSide(halves[0], Side::Left);
    co_await Tweens::LocalMoveY(half, 2, 0.8f).SetRelative();
    PlaySound("object_appear");
    co_await Tweens::LocalMoveX(squeezer->GetNode(), 0, 0.5f);

    // The skeleton hangs from the half, so only the half's sprite is switched off below; hiding
    // its node would hide the skeleton too.
    squeezLemon->GetNode()->SetActive(true);
    half->Get<SpriteRenderer>()->SetEnabled(false);
    PlaySound("object_land");
    Tweens::Rotate(half, 90, 0.5f);
    co_await MoveOnto(half, squeezerLemonPos);
    // From here the half moves and wobbles with the squeezer.
    half->SetParent(squeezer->GetNode());
    ObjectCommonAnimationWave(squeezer->GetNode());
    Offer(squeezLemon);
}

void Eating0402Lemon::OnClickLemon() {
    StopSequence();
    _twist.Begin();
}

void Eating0402Lemon::OnDragLemon() {
    if (_twist.IsDone()) StartRoutine(Squeeze());
}

Routine Eating0402Lemon::Squeeze() {
    SetUserTouch(squeezLemon->GetNode(), false);
    const Vec2 aside{Random::Range(-kTwinkleReach, kTwinkleReach),
                     Random::Range(-kTwinkleReach, kTwinkleReach)};
    PlayEffect(EatingEffect::Twist, squeezer->GetNode()->Position() + aside);
    WobbleAnew(squeezer->GetNode());
    PlaySound("puree_4_lemon_squeeze");
    SetParticleEmission(particle, true);
    // Plays fill_1, fill_2 and fill_3 as `_count` goes through 0, 1 and 2.
    SetAnimation(squeezer, fmt::format("fill_{}", _count + 1), false);
    // Passed as the animation's callback, it holds the routine until the spin has ended.
    const Signal spun;
    SetSkeletonAnimation(squeezLemon, "spin", false, false, spun);
    co_await spun;

    SetParticleEmission(particle, false);
    if (++_count < kSqueezes) {
        Offer(squeezLemon);
    } else {
        co_await BringBottle();
    }
}

Routine Eating0402Lemon::BringBottle() {
    Node* rind = squeezLemon->GetNode();
    Node* jug = squeezer->GetNode();
    SetAnimation(squeezer, "idle_pour", false);
    co_await Tweens::MoveY(rind, 1.2f, 0.5f).SetRelative();
    co_await SendAway(rind);
    rind->SetActive(false);

    jug->SetParent(squeezerPos);
    PlaySound("object_appear");
    SlideIn(bottle, 0.8f);
    // The new parent is at the squeezer's own height, so bringing x to 0 is enough.
    co_await Tweens::LocalMoveX(jug, 0, 0.8f);
    // Handed over only after the slide, so the shadow came along, but stays behind when the
    // squeezer is lifted.
    squeezerShadow->GetNode()->SetParent(squeezerPos);
    Offer(squeezer);
}

void Eating0402Lemon::OnClickSqueezer() {
    StopSequence();
    PlaySound("object_select");
    EatingData()->SetShadow(false, squeezerShadow);
}

void Eating0402Lemon::OnReleaseSqueezer() {
    Node* jug = squeezer->GetNode();
    SetUserTouch(jug, false);
    if (IsInside(jug, bottleTarget)) {
        StartRoutine(Pour());
        return;
    }
    PlaySound("object_put");
    // Local zero is `squeezerPos`, the parent since BringBottle. Shadow and touch come back only
    // on arrival.
    DoLocalMoveHorizontal(jug, Vec2(0), 0.3f, Bind([this] {
                              EatingData()->SetShadow(true, squeezerShadow);
                              Offer(squeezer);
                          }));
}

Routine Eating0402Lemon::Pour() {
    co_await MoveOnto(squeezer->GetNode(), squeezerBottlePos);
    PlaySound("puree_4_lemon_put_in");
    ChangeSkeletonOrder(squeezer, kPouringOrder);
    SetAnimation(squeezer, "pour", false);
    effect->SetActive(true);
    for (Skeleton* layer : bottleSk) SetSkeletonAnimation(layer, "up-idle", true);
    co_await After(kStreamSeconds);
    effect->SetActive(false);
    // The stream ran for 1.5 of the 2 seconds; this waits out the other 0.5.
    co_await After(kPourSeconds - kStreamSeconds);

    PlayEffect(EatingEffect::Done);
    co_await SendAway(squeezer->GetNode());
    co_await After(kAdmireSeconds);
    Done();
}
