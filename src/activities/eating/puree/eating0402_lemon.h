#pragma once

#include "activities/eating/puree/halving_step.h"

/// The child halves a lemon, twists one half on a squeezer three times, and pours the juice into a bottle.
class Eating0402Lemon : public HalvingStep {
public:
    void StartSequence() override;
    /// The arrows round the half on the squeezer.
    Sequence SetTouchGuide02() const { return arrows->Guide("", kGuideDelay, kForever); }

    void OnClickLemon();
    void OnDragLemon();
    void OnReleaseLemon() { StartSequence(); }
    void OnClickSqueezer();
    void OnReleaseSqueezer();

    /// What the second half looks like face down; hidden until it goes onto the squeezer.
    Ref<Skeleton> squeezLemon;
    /// Both wait beside the view.
    Ref<Skeleton> squeezer;
    Ref<Node> bottle;
    /// Goes with the squeezer until that is at `squeezerPos`, and then stays there.
    Ref<SpriteRenderer> squeezerShadow;
    /// Where the half sits, where the squeezer makes room for the bottle, and where it pours from.
    Ref<Node> squeezerLemonPos;
    Ref<Node> squeezerPos;
    Ref<Node> squeezerBottlePos;
    Ref<Collider> bottleTarget;
    std::array<Ref<Skeleton>, 2> bottleSk;
    Ref<TurnArrows> arrows;
    /// The stream into the bottle.
    Ref<Node> effect;
    /// The drops that fly at each twist.
    Ref<ParticleSystem> particle;

private:
    static constexpr int kSqueezes = 3;
    static constexpr float kTwistLength = 1;

    Routine UseHalves() override;
    Routine Squeeze();
    Routine BringBottle();
    Routine Pour();
    void Offer(const Skeleton* prop);

    Swipe _twist = Swipe::Left(kTwistLength);
    int _count = 0;
};
