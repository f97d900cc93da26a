#pragma once

#include <array>

#include "activities/bath/bath.h"
#include "framework/staging/guide_staging.h"

/// The child lifts the clean baby from its chair into the tub. It splashes, and a popup offers the two
/// plays; the one chosen opens its stage.
class Bath01Finish : public BaseLifeCycle, public UserInputInterface {
public:
    void OnClick(Node* baby) override;
    void OnDrag(Node* /*baby*/) override {}
    void OnRelease(Node* baby) override;
    void OnClickIcon(Node* icon);
    void StartSequence() override;
    void StopSequence() override;

    /// Of the baby on either flight.
    static constexpr float kFlightScale = 0.5f;

    Ref<CommonPopup> popup;
    Ref<Collider> target;
    /// The splash of the tub's water.
    Ref<Skeleton> waterSk;
    /// The baby's place on the chair.
    Ref<Node> babyLocalPos;
    Ref<BezierMove> bezierMove;
    /// Shows how the baby is carried to the tub.
    Ref<HandsGuideDrag> hand;
    /// Named after the stages that they open.
    std::array<Ref<UserInput>, 2> icon;

    /// 0 while the baby is on its chair, 1 once the choice is open.
    int State() const { return state; }

private:
    void Begin() override;
    Sequence SetTouchGuide(const std::string& soundId, float delay, int loop);
    void BabyIdleAni();
    void IntoTheWater();
    Routine Splash();
    void BackOnTheChair();

    Ref<Skeleton> _baby;
    int state = 0;
};
