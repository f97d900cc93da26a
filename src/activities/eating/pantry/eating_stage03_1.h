#pragma once

#include "activities/eating/eating.h"
#include "framework/widgets/curve_lines.h"

/// The child hoses the dirt off two vegetables.
class EatingStage03_1 : public CommonStage, public UserInputInterface {
public:
    static constexpr float kWashSeconds = 2.1f;

    struct Vegetable {
        Ref<Node> node;
        Ref<SpriteRenderer> dirty;
        /// Disabled once it is clean.
        Ref<Collider> target;
        Ref<ParticleSystem> splash;
        Rub washing{kWashSeconds};
        Tween shaking;
        Tween floating;
    };

    void InitStep() override;
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override { SetGuide(SetTouchGuide()); }

    Sequence SetTouchGuide() const;
    /// Lets a vegetable shake under the stream.
    Tween PlaySequence(Node* vegetable) const;
    void SetEffect(int index, bool value) const;
    /// Turns the water off and hangs the nozzle up.
    void SetRelease(Node* sender) const;
    /// Lets both vegetables bob on the water.
    void StartVegetableAnimation();

    std::array<Vegetable, 2> vegetables;
    /// What stands in the sink once the washing has begun.
    Ref<Node> water;
    Ref<Node> hoseParent;
    Ref<DrawBezier> drawBezier;
    /// The end of the hose, and the point that steers it into the nozzle.
    std::array<Ref<Node>, 2> bezierPoint;
    /// The nozzle. Its child 0 is where the water lands.
    Ref<Node> bezierPointParent;
    Ref<Skeleton> hosePivot;
    Ref<ParticleSystem> stream;

protected:
    void LateUpdate() override;

private:
    Routine BringHose();
    /// `frames`: what this drag stands for (see `DragPace`).
    void Wash(Vegetable& vegetable, float frames);

    DragPace _pace;
};
