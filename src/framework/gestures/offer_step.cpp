/*
 * Carries a prop through a cycle: brought in, offered, taken up, and taken back to be offered
 * again. With a hand, the hand moves it; without one, slides do, and both ways end in a callback
 * that calls Offer.
 */
#include "framework/gestures/offer_step.h"

#include "framework/toolbox/moves.h"
#include "framework/toolbox/positions.h"
#include "framework/toolbox/timing.h"

using namespace TendraCommon;

void OfferStep::BringIn(Action ready) {
    const Action offer = Bind([this, ready] {
        Offer();
        if (ready) ready();
    });
    if (hand) {
        hand->HandUp(parent, offer);
    } else {
        PlaySound("object_appear");
        SlideIn(parent).OnComplete(offer);
    }
}

void OfferStep::Offer() {
    // Read before TakeUp can enlarge the prop.
    restScale = obj->LocalScale();
    SetUserTouch(obj, true);
    StartSequence();
}

void OfferStep::StartSequence() {
    GuideTo(hand ? parent : obj);
}

void OfferStep::TakeUp() {
    PlaySound(selectSound);
    LowerHand();
    // The sign keeps a flip: a rest scale of (-0.8, 0.8) becomes (-1.2, 1.2) with the default held
    // scale.
    obj->SetLocalScale(glm::sign(restScale) * heldScale);
}

void OfferStep::LowerHand() {
    if (hand && hand->IsUp()) hand->HandDown();
}

void OfferStep::TakeBack(bool quietly, Action home) {
    SetUserTouch(obj, false);
    const Action offer = Bind([this, home] {
        if (home) home();
        Offer();
    });
    if (hand) {
        hand->JustHandUp(obj, parent->Child(0), offer, quietly);
    } else {
        SlideHome(obj, offer, quietly);
    }
}

void OfferStep::SlideHome(Node* prop, Action home, bool quietly) const {
    if (!quietly) PlaySound("object_put");
    DoLocalMoveHorizontal(prop, Vec2(0), returnSeconds, std::move(home));
}
