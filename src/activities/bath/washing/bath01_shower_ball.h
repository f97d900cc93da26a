#pragma once

#include "activities/bath/washing/washing_step.h"

/// A bottle pumps body wash onto a shower ball, and the child foams the baby all over with it.
class Bath01ShowerBall : public WashingStep {
public:
    void OnClick(Node* ball) override;
    void OnDrag(Node* ball) override;
    void OnRelease(Node* ball) override;

    /// One group of foam spots for each baby. A spot's collider is off until it is foamed.
    Ref<Node> bubbleParent;
    Ref<Skeleton> ball;
    Ref<Skeleton> bodyWash;
    Ref<ParticleSystem> eff;
    Ref<Skeleton> baby;

private:
    void Begin() override;
    Routine LeadIn();

    bool _lathering = false;
};

/// The chosen baby's foam spots.
Node* ChosenFoamSpots(const Node* bubbleParent);
