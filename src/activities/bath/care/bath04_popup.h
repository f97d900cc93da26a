#pragma once

#include <array>

#include "activities/bath/bath.h"
#include "framework/scratch/scratch.h"

/// In a close-up the lotion bottle squeezes lotion onto the baby's tummy and then onto its legs, and the
/// child spreads each until it has soaked in.
class Bath04Popup : public BaseLifeCycle, public UserInputInterface {
public:
    void OnClick(Node* point) override;
    void OnDrag(Node* point) override;
    void OnRelease(Node* point) override;
    void StartSequence() override { GuideTo(point); }

    Ref<CommonPopup> popup;
    /// What the finger spreads the lotion with.
    Ref<Node> point;
    /// The baby of the close-up. Its first two children are the areas, each with its outline and, as its
    /// first child, the sheet of lotion.
    Ref<Skeleton> babySk;
    Ref<Skeleton> bottle;
    /// Every drag stays inside it while the popup is open.
    Ref<BoxCollider> movableInput;
    Ref<ParticleSystem> particle;
    /// The spread lotion of each area, and the brush that spreads it.
    std::array<std::string, 2> pictures;
    std::string brush;

    int Area() const { return index; }
    const Scratch* Sheet(int area) const { return scratch[area]; }

private:
    void Begin() override;
    Routine Open();
    void SetScratch(int area);
    void StartTouch();
    void EndTouch();
    void OnComplete();
    Routine SoakIn();
    /// The bottle comes in and squeezes; then the area `index` can be rubbed.
    void Squeeze();

    std::array<Ref<SpriteRenderer>, 2> line;
    std::array<Ref<Scratch>, 2> scratch;
    int index = 0;
};
