#pragma once

#include "framework/activity.h"

/// The child gives the drowsy baby its pacifier.
class IntroBinkie : public DragStep {
public:
    void Begin() override;

    Ref<Skeleton> sk;
    /// Shines round the pacifier once it has arrived.
    Ref<ParticleSystem> particle;

private:
    void Offer() override;
    void OnPlaced() override;
};
