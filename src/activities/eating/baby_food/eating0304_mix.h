#pragma once

#include "activities/eating/eating.h"
#include "framework/gestures/push_button.h"

/// The lid comes down, a press on the button blends everything, and the jar is set down beside the blender.
class Eating0304Mix : public BaseLifeCycle, public PushButton {
public:
    void Begin() override;
    void OnClickOnButton();
    void StartSequence() override;

    /// The lid, which waits above the screen, and where it lands.
    Ref<Node> obj;
    Ref<Node> target;
    Ref<Node> mixer;
    /// The jar, where it is set down, and its shadow there.
    Ref<Node> bowl;
    Ref<Node> endPos;
    Ref<SpriteRenderer> shadow;
    /// The pieces in the jar.
    Ref<Node> vegePos;
    Ref<Skeleton> mixerFront;

private:
    Routine Close();
    Routine Blend();
};
