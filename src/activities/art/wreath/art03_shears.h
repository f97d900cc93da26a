#pragma once

#include <vector>

#include "activities/art/art.h"

/// Stray twigs stick out of the wreath. While the child drags the snipping shears, every twig that the blades
/// touch is cut and falls away.
class Art03Shears : public OfferStep {
public:
    static constexpr int kTwigs = 4;

    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;
    /// The shears stay where the child leaves them, away from their holder: they pulse there.
    void StartSequence() override { GuideTo(obj); }

    /// The shears' skeleton, on `obj`, whose child 0 is the point of the blades.
    Ref<Skeleton> blades;
    /// Each twig is shown by growing to its size; a cut lets it fall.
    std::vector<Ref<Collider>> target;

    int count = 0;

protected:
    void Begin() override;

private:
    Routine SetTarget();
    void Cut(Collider* twig);
    Routine Finish();
};
