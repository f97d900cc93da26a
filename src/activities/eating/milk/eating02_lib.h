#pragma once

#include "activities/eating/eating.h"

/// The cap (`obj`) goes onto the bottle and is screwed tight with three swipes to the left.
class Eating02Lib : public DragStep {
public:
    void Begin() override;
    void OnClickTarget();
    void OnDragTarget();
    void OnReleaseTarget() { StartSequence(); }
    void StartSequence() override;
    void StopSequence() override;
    /// The arrows go round the cap while the hand swipes across its near side.
    Sequence SetTouchGuide(float delay, int loop) const {
        return ShowingHand(arrows->Guide("", delay, loop), hand);
    }

    Ref<Node> bottleParent;
    /// Takes the swipes.
    Ref<Node> spinTarget;
    Ref<TurnArrows> arrows;
    /// Swipes to the left, as far as a twist must go.
    Ref<Node> hand;

private:
    static constexpr float kTwistLength = 1;

    enum class State { CapOff, CapOn };

    void Offer() override;
    void OnPlaced() override { StartRoutine(PutOn()); }
    Routine PutOn();
    Routine Twist();

    State _state = State::CapOff;
    Swipe _swipe = Swipe::Left(kTwistLength);
    int _count = 0;
};
