#pragma once

#include "activities/art/art.h"

/// A close-up of the wreath opens. The child leads the pliers' tip onto each glowing tie point, and the
/// pliers twist a tie round the flower there: two first, then the view moves on to the other three.
class Art03Popup : public OfferStep {
public:
    /// The ties that open before the view moves on.
    static constexpr int kFirstTies = 2;
    /// Above the helping hand that brings the pliers.
    static constexpr int kPliersOrder = ArtOrder::kHand + 24;

    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* /*sender*/) override { PutDown(); }
    void StartSequence() override { GuideTo(obj); }

    Ref<CommonPopup> popup;
    /// The pliers' skeleton, on `obj`, whose child 0 is the tip.
    Ref<Skeleton> jaws;
    /// Each with a skeleton that plays the tie; its child 0 is where the tip lands.
    std::array<Ref<Collider>, 5> target;
    /// One place in the close-up for each wreath spot.
    std::array<Ref<Node>, 5> flowerPos;
    /// Child n is flower n.
    Ref<Node> flower;
    /// The close-up's wreath, which moves on after the first ties.
    Ref<Node> wreathPos;

    int count = 0;

protected:
    void Begin() override;

private:
    Routine Open();
    Routine Tie(Collider* point);
    void OpenPoints(int from, int to) const;
};
