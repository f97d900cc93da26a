#pragma once

#include "activities/eating/eating.h"

/// The kettle (`obj`) fills the pot, and the hob's button brings it to the boil.
class Eating02Water : public DragStep {
public:
    void Begin() override;
    void OnDrag(Node* sender) override;
    void OnClickButton();
    void StartSequence() override { GuideTo(parent); }

    /// Holds the hob too.
    Ref<Node> potParent;
    /// Its back and its front.
    std::array<Ref<Skeleton>, 2> pot;
    /// Where the kettle pours from.
    Ref<Node> potTargetPos;
    /// The hob's light; its node takes the press.
    Ref<SpriteRenderer> onButton;
    Ref<ParticleSystem> steam;

private:
    void OnPlaced() override { StartRoutine(Pour()); }
    Routine Pour();
    Routine Boil();
    void SetPotAni(const std::string& str, bool loop);
    void SetButtonSequnce();

    Sequence _buttonSequence;
    std::string _aniName;
};
