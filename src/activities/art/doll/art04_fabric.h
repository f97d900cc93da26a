#pragma once

#include "activities/art/art.h"

/// A bar of fabric swatches slides in; the one that the child drops on the roll becomes the doll's fabric.
/// The roll rolls away, and the sheet of the chosen doll comes.
class Art04Fabric : public BaseLifeCycle, public UserInputInterface {
public:
    /// A swatch's size in the bar.
    static constexpr float kRestingScale = 0.5f;

    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override { SetGuide(ObjectTouchGuideRandom(barPos)); }
    /// Every swatch takes touches, or not.
    void SetInput(bool value) const;

    /// Each slot's child 0 is a swatch, named by its colour.
    Ref<Node> barPos;
    /// Blinks over the roll while a swatch is held.
    Ref<SpriteRenderer> guide;
    Ref<Collider> target;
    Ref<Skeleton> fabricSk;
    /// The fabric sets, by doll. Children 0, 2 and 3 of each take the fabric's colour.
    Ref<Node> material;
    Ref<SpriteRenderer> white;

protected:
    void Begin() override;

private:
    Routine Choose(Node* swatch);
    void GoBack(Node* swatch);

    Tween _blink;
};

/// The colour of a fabric, by its number.
Color FabricColor(int color);
