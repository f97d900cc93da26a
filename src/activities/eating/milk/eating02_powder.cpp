/*
 * Repeats one round for each scoop: the spoon is dragged to the tin, filled, dragged to the bottle
 * and emptied. _getPowder tells which half of the round is on, and _count how many scoops are in
 * the bottle. Touch is off while Scoop and Pour move the spoon, and OfferSpoon turns it on again.
 */
#include "activities/eating/milk/eating02_powder.h"

namespace {

// Between the tin's back at 15 and its front at 17, so the spoon dips into it.
constexpr int kInTinOrder = 16;
constexpr int kPouringOrder = 23;
constexpr int kSpoonOrder = 30;
constexpr float kScoopSeconds = 1;
constexpr float kPourSeconds = 1.4f;

}  // namespace

void Eating02Powder::Begin() {
    StartRoutine(Intro());
}

Routine Eating02Powder::Intro() {
    SlideIn(bottleParent);
    PlaySound("object_appear");
    co_await SlideIn(powderParent);
    co_await SlideIn(spoonParent);
    OfferSpoon();
}

void Eating02Powder::OfferSpoon() {
    SetUserTouch(spoon->GetNode(), true);
    StartSequence();
}

void Eating02Powder::OnClick(Node* sender) {
    PlaySound("object_select");
    Tweens::Kill(sender);
    SetScale(sender, kPressedScale);
}

void Eating02Powder::OnDrag(Node* sender) {
    // Filling starts while the spoon is still held, but pouring waits for a release over the
    // bottle.
    if (!_getPowder && IsInside(sender, powderCollider)) StartRoutine(Scoop());
}

void Eating02Powder::OnRelease(Node* sender) {
    SetScale(sender, 1);
    if (_getPowder && IsInside(sender, bottleCollider)) {
        StartRoutine(Pour());
    } else {
        StartSequence();
    }
}

Routine Eating02Powder::Scoop() {
    Node* node = spoon->GetNode();
    _getPowder = true;
    SetUserTouch(node, false);
    // The path begins wherever the child has brought the spoon, so its first point is set anew for
    // each scoop.
    bezier->pos[0]->SetPosition(node->Position());
    const Signal inTin;
    bezier->MoveBezier(node, kInTinOrder, 0.5f, 1, {}, inTin);
    co_await inTin;

    powderSprite->sprite = sprites.at(_count);
    PlayEffect(EatingEffect::PowderScoop, powderSprite->GetNode()->Position());
    PlaySound("milk_3_spoon_powder");
    spoon->Play("scoop");
    co_await After(kScoopSeconds);
    co_await Tweens::MoveY(node, 1, 0.5f).SetRelative();
    ChangeSkeletonOrder(spoon, kSpoonOrder);
    OfferSpoon();
}

Routine Eating02Powder::Pour() {
    Node* node = spoon->GetNode();
    SetUserTouch(node, false);
    co_await DoMoveHorizontal(node, bottleTarget->Position(), 0.3f);

    ChangeSkeletonOrder(spoon, kPouringOrder);
    PlaySound("milk_3_spoon_pour");
    spoon->Play("put");
    co_await After(kPourSeconds);

    ChangeSkeletonOrder(spoon, kSpoonOrder);
    // Has to come before _count is raised, since the names of the animations are made from the old
    // count.
    HeapPowder();
    _getPowder = false;
    if (++_count < kScoops) {
        OfferSpoon();
        co_return;
    }
    co_await After(kPauseSeconds);
    SendAway(powderParent);
    co_await GoToOutSide(spoonParent, Side::Right, 14);
    Done();
}

void Eating02Powder::HeapPowder() {
    // The name is built now and kept in the callback, which may run after Pour has raised _count.
    const Action rest =
        Bind([heap = fmt::format("scoop_{}", _count)] { EatingData()->SetBottleAni(heap, true); });
    if (_count == 0) {
        rest();
    } else {
        // For the second scoop _count is 1, so "scoop_0-1" plays first and then the bottle rests
        // in "scoop_1".
        bottleFrontSk->Queue(fmt::format("scoop_{}-{}", _count - 1, _count), false, rest);
    }
}
