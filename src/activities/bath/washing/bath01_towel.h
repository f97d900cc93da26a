#pragma once

#include <array>

#include "activities/bath/washing/washing_step.h"

/// The child rubs the three splashes of mud off the baby's face with a wash cloth.
class Bath01Towel : public WashingStep {
public:
    void OnClick(Node* cloth) override;
    void OnDrag(Node* cloth) override;
    void OnRelease(Node* cloth) override;

    static constexpr float kRestScale = 0.5f;
    /// The view on the face that this step frames and the body washing keeps.
    static constexpr float kFaceScale = 1.6f;
    static constexpr Vec2 kFaceFrame{0.06f, -0.09f};
    static constexpr float kHeldScale = 0.65f;

    /// Zone i covers the stain of the slot "stain_i".
    std::array<Ref<Collider>, 3> target;
    Ref<Skeleton> towel;
    std::array<Ref<ParticleSystem>, 2> eff;
    Ref<Skeleton> baby;

    bool IsStainClean(int i) const { return _rubbing[i].IsDone(); }

private:
    static constexpr float kTimeMax = 1.5f;

    void Begin() override;
    void Scrub(int stain, float frames);
    void SetRubbing(bool rubbing);
    void Clean();

    std::array<Rub, 3> _rubbing{Rub(kTimeMax), Rub(kTimeMax), Rub(kTimeMax)};
};
