#pragma once

#include "activities/eating/eating.h"

/// The pot (`obj`) pours its hot water into the bottle.
class Eating02Pot : public DragStep {
public:
    void Begin() override;
    void StartSequence() override { GuideTo(parent); }
    void SetPotOrder(int order) const { SetLayerOrders(pot, order); }

    Ref<Node> bottleParent;
    /// Its back and its front.
    std::array<Ref<Skeleton>, 2> pot;
    /// The bottle's, and the pot's.
    Ref<ParticleSystem> steam;
    Ref<ParticleSystem> potSteam;

private:
    void OnPlaced() override { StartRoutine(Pour()); }
    Routine Pour();
};
