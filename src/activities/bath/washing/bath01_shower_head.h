#pragma once

#include "activities/bath/washing/washing_step.h"

/// The child sprays the foam off the baby with the shower head, which goes back to its holder whenever it
/// is let go.
class Bath01ShowerHead : public WashingStep {
public:
    void OnClick(Node* head) override;
    void OnDrag(Node* head) override;
    void OnRelease(Node* head) override;

    Ref<Node> bubbleParent;
    Ref<ParticleSystem> eff;
    /// The water's reach, which moves with the shower head.
    Ref<Collider> collider;
    Ref<Skeleton> baby;

private:
    void Begin() override;
    void Rinse(Node* spot);
    Routine Finish();
};
