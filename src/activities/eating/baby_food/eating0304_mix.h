#pragma once

#include "activities/eating/eating.h"

/// The lid comes down, a press on the button blends everything, and the jar is set down beside the blender.
class Eating0304Mix : public BaseLifeCycle {
public:
    void Init(Skeleton* sk, Action done) override;
    void OnClickOnButton();
    void StartSequence() override;
    Sequence OffButtonSequence(const std::string& soundId, float delay, int loop) const;

    /// The lid, which waits above the screen, and where it lands.
    Ref<Node> obj;
    Ref<Node> target;
    Ref<Node> mixer;
    /// The jar, where it is set down, and its shadow there.
    Ref<Node> bowl;
    Ref<Node> endPos;
    Ref<SpriteRenderer> shadow;
    Ref<SpriteRenderer> offButton;
    /// Its node takes the press; the picture shows while the blender runs.
    Ref<SpriteRenderer> onButton;
    /// The pieces in the jar.
    Ref<Node> vegePos;
    Ref<Skeleton> mixerFront;

private:
    Routine Close();
    Routine Blend();

    Sequence _firstPulse;
};
