#pragma once

#include <string>

#include "framework/stage/base_life_cycle.h"
#include "framework/stage/user_input_interface.h"
#include "framework/widgets/object_hand.h"

namespace Engine {
class SpriteRenderer;
}

/// Base of a step in which the child carries a prop to a target. It does the guide, the pick-up, the drop
/// test and the way back after a miss; the step calls `BringIn` or `Offer`, and says in `OnPlaced` what
/// follows.
class DragStep : public BaseLifeCycle, public UserInputInterface {
public:
    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    /// The holder pulses if the helping hand brought it, otherwise the prop.
    void StartSequence() override;

    /// The prop, which takes the touches. Its home is local (0, 0).
    Ref<Node> obj;
    /// The holder that brings it on stage. With a `hand`, its first child marks the prop's home.
    Ref<Node> parent;
    Ref<Collider> target;
    /// Optional: what the child is shown as the place to bring it (a glow, the bag, the baby). The target
    /// must take a drop anywhere on the middle half of its picture.
    Ref<Node> cue;
    /// Optional: without one the holder slides in and the prop finds its own way back.
    Ref<ObjectHand> hand;
    /// Optional: hidden while the prop is away from home.
    Ref<SpriteRenderer> shadow;
    std::string selectSound = "object_select";
    /// Its scale while it is carried; a flipped prop stays flipped.
    float heldScale = 1.2f;
    float returnSeconds = 0.3f;

protected:
    /// The holder comes on stage, and the prop is offered.
    void BringIn();
    /// The prop takes touches, and the guide starts.
    virtual void Offer();
    /// The prop was dropped on the target. It is back at its scale at rest and takes no more touches.
    virtual void OnPlaced() = 0;
    /// It was dropped elsewhere: it goes home and is offered again.
    virtual void OnMissed();

    /// Its scale when it was last offered, which a release gives back.
    Vec2 restScale{1};

private:
    /// While a release that no finger made (see `UserInput::IsLetGo`) sends it home.
    bool _letGo = false;
};

/// A shadow vanishes at once when its prop is lifted, and fades back in when the prop is put down.
void ShowShadow(SpriteRenderer* shadow, bool shown);
