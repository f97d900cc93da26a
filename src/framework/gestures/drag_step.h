#pragma once

#include "framework/gestures/offer_step.h"

namespace Engine {
class SpriteRenderer;
}

/// Base of a step in which the child carries a prop to a target. Over what `OfferStep` does it does the drop
/// test and the way back after a miss; the step calls `BringIn` or `Offer`, and says in `OnPlaced` what
/// follows.
class DragStep : public OfferStep {
public:
    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;

    Ref<Collider> target;
    /// Optional: what the child is shown as the place to bring it (a glow, the bag, the baby). The target
    /// must take a drop anywhere on the middle half of its picture.
    Ref<Node> cue;
    /// Optional: hidden while the prop is away from home.
    Ref<SpriteRenderer> shadow;

protected:
    /// The prop was dropped on the target. It is back at its scale at rest and takes no more touches.
    virtual void OnPlaced() = 0;
    /// It was dropped elsewhere: it goes home and is offered again.
    virtual void OnMissed();

private:
    /// While a release that no finger made (see `UserInput::IsLetGo`) sends it home.
    bool _letGo = false;
};

/// A shadow vanishes at once when its prop is lifted, and fades back in when the prop is put down.
void ShowShadow(SpriteRenderer* shadow, bool shown);
