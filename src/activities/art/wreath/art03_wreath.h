#pragma once

#include "activities/art/art.h"

/// The helping hand holds up the bare wreath frame; the child drops it on its outline, where it grows to
/// its full size.
class Art03Wreath : public BaseLifeCycle, public UserInputInterface {
public:
    static constexpr float kHeldScale = 0.75f;
    static constexpr float kRestingScale = 0.5f;

    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override { GuideTo(obj); }
    /// The frame in its place and the outline gone, as after a drop; a start further on shows it so.
    void ShowPlaced();

    Ref<ObjectHand> hand;
    /// Its child 0 is where the frame lands when the hand catches it.
    Ref<Node> parent;
    Ref<Node> obj;
    /// The outline, on a node with the drop zone. Its child 0 is the frame that stays in place.
    Ref<SpriteRenderer> target;

protected:
    void Begin() override;

private:
    Routine Offer();
    Routine Place();

    Tween _pulse;
};
