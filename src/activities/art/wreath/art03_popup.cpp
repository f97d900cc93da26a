/*
 * Ties the flowers to the wreath in a close-up. Open shows the popup and brings the pliers, and a
 * drag that puts their tip on an open point hands control to Tie. Tie counts the knots and then
 * offers the pliers again, opens the next points or closes the popup and ends the step.
 */
#include "activities/art/wreath/art03_popup.h"

namespace {

// Puts the pliers over the blooms but under the ties while they twist; Tie raises them back to
// kPliersOrder afterwards.
constexpr int kTyingOrder = ArtOrder::kPopup + 8;

}  // namespace

void Art03Popup::Begin() {
    count = 0;
    // A tie point shows its glow only once it takes the pliers.
    for (const Ref<Collider>& point : target) point->GetNode()->Get<Skeleton>()->SetEnabled(false);
    // The array gives the spot of each flower: if entry 2 is 4, flower 2 goes to the place of spot
    // 4.
    for (int n = 0; n < flower->ChildCount(); ++n) {
        flower->Child(n)->SetLocalPosition(flowerPos.at(ArtData()->popupFlowerArray.at(n))->LocalPosition());
    }
    StartRoutine(Open());
}

Routine Art03Popup::Open() {
    popup->PopupIn();
    co_await After(0.5f);
    BringIn(Bind([this] { OpenPoints(0, kFirstTies); }));
}

void Art03Popup::OpenPoints(int from, int to) const {
    for (int i = from; i < to; ++i) {
        target.at(i)->SetEnabled(true);
        target.at(i)->GetNode()->Get<Skeleton>()->SetEnabled(true);
    }
}

void Art03Popup::OnClick(Node* sender) {
    Tweens::Kill(sender);
    TakeUp();
}

void Art03Popup::OnDrag(Node* sender) {
    const Vec2 tip = obj->Child(0)->Position();
    for (const Ref<Collider>& point : target) {
        if (!point->Enabled() || !point->OverlapPoint(tip)) continue;
        // The point is shut and the touch switched off at once, so further drag events cannot
        // start a second Tie here.
        point->SetEnabled(false);
        SetUserTouch(sender, false);
        PutDown();
        StartRoutine(Tie(point));
        return;
    }
}

Routine Art03Popup::Tie(Collider* point) {
    Node* pliers = obj;
    // The tip has to land, not the node: with the tip 1 above the pliers and the landing at y = 2,
    // the pliers go to y = 1.
    const Vec2 tipOffset = pliers->Child(0)->Position() - pliers->Position();
    co_await DoMoveHorizontal(pliers, point->GetNode()->Child(0)->Position() - tipOffset, 0.5f);
    ++count;
    jaws->sortingOrder = kTyingOrder;
    PlaySound("flower_3_pliers");
    point->GetNode()->Get<Skeleton>()->Play("tie");
    jaws->Play("nipper");
    co_await After(1);
    jaws->sortingOrder = kPliersOrder;
    PlayEffect(ArtEffect::FlowerTied, point->GetNode()->Position());
    if (count == ArtStageData::kFlowers) {
        co_await After(1);
        PlaySound("object_disappear");
        // The pliers, not their holder: each tie has carried them away from it.
        co_await GoToOutSide(pliers, Side::Right, kAwayX, 0.8f);
        const Signal closed;
        popup->PopupOut(closed);
        co_await closed;
        Done();
    } else if (count == kFirstTies) {
        co_await After(1);
        co_await Tweens::LocalMoveY(wreathPos, 0, 0.5f);
        OpenPoints(kFirstTies, ArtStageData::kFlowers);
        Offer();
    } else {
        Offer();
    }
}
