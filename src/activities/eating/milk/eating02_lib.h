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
    Sequence SetTouchGuide(float delay, int loop) const { return arrows->Guide("", delay, loop); }

    Ref<Node> bottleParent;
    /// Takes the swipes.
    Ref<Node> spinTarget;
    Ref<TurnArrows> arrows;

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
