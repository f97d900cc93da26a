#pragma once

#include <string>

#include "framework/stage/base_life_cycle.h"
#include "framework/stage/user_input_interface.h"
#include "framework/widgets/object_hand.h"

/// Base of a step in which the child is offered a prop to take up: the helping hand holds it out, or its
/// holder slides in. It brings the prop, arms its touch and its guide, lets the hand sink when the child
/// takes it, and takes it back home when the step asks; the step says what the prop does while it is held. A
/// prop that is carried to a target is a `DragStep`.
class OfferStep : public BaseLifeCycle, public UserInputInterface {
public:
    /// The holder pulses if the helping hand brought it, otherwise the prop.
    void StartSequence() override;

    /// The prop, which takes the touches. Its home is local (0, 0).
    Ref<Node> obj;
    /// The holder that brings it on stage. With a `hand`, its first child marks the prop's home.
    Ref<Node> parent;
    /// Optional: without one the holder slides in and the prop finds its own way back.
    Ref<ObjectHand> hand;
    std::string selectSound = "object_select";
    /// Its scale while it is held; a flipped prop stays flipped.
    float heldScale = 1.2f;
    float returnSeconds = 0.3f;

protected:
    /// The holder comes on stage, and the prop is offered; then `ready` runs.
    void BringIn(Action ready = {});
    /// The prop takes touches, and the guide starts.
    virtual void Offer();
    /// The child takes the prop: `selectSound`, the hand sinks if it holds it, and the prop grows to
    /// `heldScale`.
    void TakeUp();
    /// The hand sinks, empty, if it is up.
    void LowerHand();
    /// Back at its scale at rest.
    void PutDown() { obj->SetLocalScale(restScale); }
    /// The prop takes no touches, goes home (the hand rises to catch it, or it slides back, with "object_put"
    /// unless `quietly`), and is offered again once there; `home` runs first.
    void TakeBack(bool quietly = false, Action home = {});
    /// `prop` slides back to its home, local (0, 0), with "object_put" unless `quietly`, and then `home`
    /// runs.
    void SlideHome(Node* prop, Action home, bool quietly = false) const;

    /// Its scale when it was last offered, which `PutDown` gives back.
    Vec2 restScale{1};
};
