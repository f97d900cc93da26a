#pragma once

#include "activities/bath/washing/washing_step.h"

/// The bath begins with a close-up of the face: the baby opens its mouth, and the child brushes its teeth.
class Bath01ToothBrush : public WashingStep {
public:
    void OnClick(Node* brush) override;
    void OnDrag(Node* brush) override;
    void OnRelease(Node* brush) override;

    /// Of the toothbrush, at rest and in the hand.
    static constexpr float kRestScale = 0.4f;
    static constexpr float kHeldScale = 0.44f;

    Ref<Collider> target;
    Ref<ParticleSystem> eff;
    Ref<Skeleton> baby;

    bool IsClean() const { return _brushing.IsDone(); }

private:
    static constexpr float kTimeMax = 2;

    void Begin() override;
    Routine LeadIn();
    void Brush(float frames);
    void Stop();
    Routine Clean();

    Rub _brushing{kTimeMax};
};
