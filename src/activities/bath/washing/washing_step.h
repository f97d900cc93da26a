#pragma once

#include "activities/bath/bath.h"

/// The frame of the first washing steps: the helping hand brings a prop, which waits with the usual guide,
/// swells under the finger, and flies away to the right when its work is done.
class WashingStep : public OfferStep {
public:
    void StartSequence() override { GuideTo(obj); }

    /// The scenery, which some steps move and scale to frame the view.
    Ref<Node> stage;

protected:
    /// Frames the view by scaling the scenery and moving it to `position`.
    void Frame(float scale, Vec2 position, float seconds) const;
    /// On the first press after the hand brought it, the prop turns upright and the empty hand sinks.
    void TakeFromHand();
    Vec2 WorkingEnd() const { return obj->Child(0)->Position(); }
    /// The prop takes no more touches and leaves; then `gone` runs.
    void FlyOut(Action gone);

    /// Started on each press and asked on each drag: a rub lasts as long as the prop moves on its zone,
    /// however seldom a slow hand's pointer reports.
    DragPace pace;
};
