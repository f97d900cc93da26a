#pragma once

#include "activities/bath/bath.h"

/// The child showers the paint off the tiles, which colours the water with the mix, and off the baby. That
/// ends the pass.
class Bath02Showerhead : public OfferStep {
public:
    void OnClick(Node* head) override;
    void OnDrag(Node* head) override;
    void OnRelease(Node* head) override;

    static constexpr float timeMax = 3;
    static constexpr float timeMaxBaby = 2;

    // `obj` is the shower head. Its second child is where the hose joins it.
    /// The painted tiles.
    Ref<Collider> target;
    Ref<Collider> babyTarget;
    Ref<ParticleSystem> particle;
    /// Its first two children are the spots of paint, each with its blob; the next three the paintings of
    /// the three colour sets.
    Ref<Node> paints;
    /// Its child at each colour set holds that set's run-off.
    Ref<Node> effectParent;

    float Ratio() const { return ratio; }
    float RatioBaby() const { return ratioBaby; }

private:
    void Begin() override;
    void SetEffect(bool on) const;
    /// `frames`: those that the drag stands for, so that the wash lasts as long as the shower moves over
    /// what it washes, however seldom a slow hand's pointer reports.
    void WashTiles(float frames);
    void WashBaby(float frames);
    Routine Clean();
    void ScalePaintBones(float scale) const;

    Ref<Skeleton> baby;
    float timer = 0;
    float timerBaby = 0;
    float ratio = 0;
    float ratioBaby = 0;
    bool _clean = false;
    DragPace _pace;
};
