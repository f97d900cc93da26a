/*
 * Slides in the pan and then the plate, and offers the plate for dragging. Placing it starts
 * `SlideMeatIn`, which hands the pieces from `meatParent` to `panParent` and ends by offering the
 * button. `Cook` works on the children of `panParent`, so it needs that handover to be finished.
 */
#include "activities/eating/baby_food/eating0303_meat.h"

namespace {

constexpr int kInFrontOfMeat = 15;
constexpr float kPieceInterval = 0.1f;
constexpr float kTippedSeconds = 1.6f;
constexpr float kWarmUpSeconds = 0.5f;
constexpr float kRoastSeconds = 3.5f;

// The curve starts and ends at 0, so the loops join without a jump. With a reach of 0.03, the
// piece is 0.03 to one side at 17% of the time and 0.03 to the other at 40%. The random values
// keep the pieces out of step.
Tween Sizzle(Node* piece) {
    const Curve jitter{{0, 0}, {0.17f, 1}, {0.4f, -1}, {0.62f, 0.8f}, {0.83f, -0.8f}, {1, 0}};
    const float reach = Random::Range(0.025f, 0.035f);
    const float seconds = Random::Range(0.4f, 0.5f);
    return Tweens::LocalMoveX(piece, reach, seconds).SetRelative().SetEase(jitter).SetLoops(kForever);
}

}  // namespace

void Eating0303Meat::Begin() {
    StartRoutine(Intro());
}

Routine Eating0303Meat::Intro() {
    PlaySound("object_appear");
    co_await SlideIn(pan, 0.8f);
    co_await SlideIn(parent, 0.8f);
    Offer();
}

Routine Eating0303Meat::SlideMeatIn() {
    co_await MoveOnto(obj, target);
    PlaySound("meal_3_meat_put_in");
    // Awaited only further down, so that the pieces slide while the plate is tipped.
    const Sequence tipping = Tip(obj, kTippedSeconds);
    panFront->sortingOrder = kInFrontOfMeat;
    for (int i = 0; i < meatPosParent->ChildCount(); ++i) {
        Node* piece = meatParent->Child(i);
        // Piece 3 sets off after 0.3 seconds and arrives at 0.8.
        Sequence(piece)
            .AppendInterval(kPieceInterval * static_cast<float>(i))
            .Append(Tweens::Move(piece, meatPosParent->Child(i)->Position(), 0.5f))
            .Join(Tweens::Rotate(piece, 0, 0.5f))
            .Append(ObjectCommonAnimationWave(piece));
    }
    // Before the plate turns back, or the pieces would turn with it.
    co_await After(kTippedSeconds - kPieceInterval / 2);
    while (meatParent->ChildCount() > 0) meatParent->Child(0)->SetParent(panParent);

    co_await tipping;
    co_await SendAway(obj);
    OfferButton();
}

Routine Eating0303Meat::Cook() {
    PlaySound("meal_3_induction_on");
    co_await After(kWarmUpSeconds);

    PlaySound("meal_3_meat_roast");
    std::vector<Tween> sizzles;
    for (Node* piece : panParent->Children()) {
        Tweens::Fade(piece->Child(0)->Get<SpriteRenderer>(), 1, kRoastSeconds);
        sizzles.push_back(Sizzle(piece));
    }
    co_await After(kRoastSeconds);

    // The sizzles loop for ever, so they have to be ended here; rewinding also puts each piece
    // back in its place.
    for (const Tween& sizzle : sizzles) sizzle.RewindAndKill();
    SwitchOff();
    PlayEffect(EatingEffect::Done);
    co_await After(kAdmireSeconds);
    Done();
}
