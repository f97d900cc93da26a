#pragma once

#include "activities/bath/bath.h"

/// The frame of the first washing steps: the helping hand brings a prop, which waits with the usual guide,
/// swells under the finger, and flies away to the right when its work is done.
class WashingStep : public BaseLifeCycle, public UserInputInterface {
public:
    void StartSequence() override { GuideTo(obj); }

    /// The scenery, which some steps move and scale to frame the view.
    Ref<Node> stage;
    Ref<ObjectHand> hand;
    /// What the hand brings up, with the prop.
    Ref<Node> parent;
    /// The prop. Its first child is its working end.
    Ref<Node> obj;

protected:
    /// The hand brings the prop, which then takes touches. `ready` runs when it does.
    void BringProp(Action ready = {});
    /// The prop takes touches, and the guide starts.
    void Offer();
    /// Frames the view by scaling the scenery and moving it to `position`.
    void Frame(float scale, Vec2 position, float seconds) const;
    /// On the first press the prop turns upright and the empty hand sinks.
    void TakeUp(Node* prop);
    Vec2 WorkingEnd() const { return obj->Child(0)->Position(); }
    /// The prop takes no more touches and leaves; then `gone` runs.
    void FlyOut(Action gone);

    /// Started on each press and asked on each drag: a rub lasts as long as the prop moves on its zone,
    /// however seldom a slow hand's pointer reports.
    DragPace pace;

private:
    /// The prop has been taken from the hand.
    bool _taken = false;
};
