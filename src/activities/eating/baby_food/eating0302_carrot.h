#pragma once

#include "activities/eating/cutting/split_tree_step.h"

/// Peels a carrot in three strokes a side, knocks its top off, and cuts it.
class Eating0302Carrot : public SplitTreeStep {
public:
    static constexpr int kLanes = 3;

    void Begin() override;
    // The peeler's touches.
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override;

    /// Lays the peeler at the start of that lane.
    void SetPeelerPos(int lane);
    /// Switches the shavings.
    void SetEffect(bool value) const;
    /// The peeler and its mask edge forward, again and again.
    Sequence SetTouchGuide01(const std::string& soundId) const;

    int PeelerCount() const { return _peelerCount; }
    /// The lane of the next stroke.
    Node* Lane() const { return peelerPosParent->Child(_peelerCount % kLanes); }

    /// Its home is local (0, 0).
    Ref<Node> peeler;
    Ref<Node> carrot01;
    Ref<Skeleton> leaf;
    /// A lane is where a stroke starts; its child 0 bends the stroke and its child 1 ends it.
    Ref<Node> peelerPosParent;
    /// One mask for each lane: the skin is gone to the left of it.
    Ref<Node> peelerMaskPosParent;
    /// The strip that curls out of the peeler, between its two anchors.
    Ref<Node> carrotPeel;
    std::array<Ref<Node>, 2> carrotPeelPos;
    Ref<SpriteRenderer> spinEffect;
    std::vector<Ref<Node>> carrotPeelAndMask;
    std::array<Ref<ParticleSystem>, 2> effect;

private:
    Node* Mask() const { return peelerMaskPosParent->Child(_peelerCount % kLanes); }
    void OfferPeeler();
    void EndStroke();
    Routine Intro();
    Routine TurnOver();
    Routine KnockTopOff();

    /// Whether the peeler lies on the carrot, rather than waiting to be tapped.
    bool _peeling = false;
    int _peelerCount = 0;
    /// How far along the stroke is.
    float _ratio = 0;
};
