#pragma once

#include "activities/eating/puree/halving_step.h"

/// The child halves an avocado, and spoons three scoops out of one half onto a plate.
class Eating0402Avocado : public HalvingStep {
public:
    static constexpr int kScoops = 3;

    void Begin() override;
    void StartSequence() override;

    void OnClickSpoon();
    /// A spoon that is dropped where it has nothing to do stays there.
    void OnReleaseSpoon();
    void HandleEvent(const std::string& event);
    bool HoldsScoop() const { return _isDig; }

    /// Both wait beside the view.
    Ref<Skeleton> spoon;
    Ref<Node> plate;
    /// Where the spoon is filled, and where it is emptied.
    Ref<Collider> avocadoTarget;
    Ref<Collider> plateTarget;
    /// One of each for a scoop: its hollow, the scoop itself, hidden on the spoon, and its slot on the plate.
    std::array<Ref<Node>, kScoops> dig;
    std::array<Ref<Node>, kScoops> scoops;
    std::array<Ref<Node>, kScoops> fillingPos;
    /// Where the spoon is held over the plate.
    Ref<Node> spoonPos;

private:
    Routine UseHalves() override;
    Routine Dig();
    Routine Deliver();
    void OfferSpoon();

    int _count = 0;
    bool _isDig = false;
};
