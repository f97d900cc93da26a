#pragma once

#include "activities/art/art.h"

/// The helping hand holds up the bare wreath frame; the child drops it on its outline, where it grows to
/// its full size.
class Art03Wreath : public DragStep {
public:
    static constexpr float kHeldScale = 0.75f;
    static constexpr float kRestingScale = 0.5f;

    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override { GuideTo(obj); }
    /// The frame in its place and the outline gone, as after a drop; a start further on shows it so.
    void ShowPlaced();

    /// The outline, on the node of the drop zone `target`, which pulses while the frame is held. Its child 0
    /// is the frame that stays in place.
    Ref<SpriteRenderer> outline;

protected:
    void Begin() override;
    void OnPlaced() override { StartRoutine(Place()); }
    void OnMissed() override;

private:
    Routine Place();

    Tween _pulse;
};
