#pragma once

#include "activities/eating/eating.h"

/// Two scoops of milk powder go from the tin into the bottle.
class Eating02Powder : public BaseLifeCycle, public UserInputInterface {
public:
    static constexpr int kScoops = 2;

    void Begin() override;
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override { GuideTo(spoon->GetNode()); }

    bool HoldsPowder() const { return _getPowder; }

    Ref<Node> powderParent;
    Ref<SpriteRenderer> powderSprite;
    /// The tin after each scoop.
    std::array<Sprite, kScoops> sprites;
    Ref<Collider> powderCollider;
    /// The spoon's way into the tin.
    Ref<BezierMove> bezier;
    Ref<Node> spoonParent;
    Ref<Skeleton> spoon;
    Ref<Node> bottleParent;
    Ref<Collider> bottleCollider;
    /// Where the spoon pours from.
    Ref<Node> bottleTarget;
    Ref<Skeleton> bottleFrontSk;

private:
    Routine Intro();
    void OfferSpoon();
    Routine Scoop();
    Routine Pour();
    void HeapPowder();

    bool _getPowder = false;
    int _count = 0;
};
