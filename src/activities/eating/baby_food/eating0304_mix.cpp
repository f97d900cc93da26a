/*
 * Closes the blender, waits for the button, and turns a press into the blending. The whirl, the
 * shaking and the skeleton's animation run side by side, and the end of the animation decides when
 * the blender is taken apart. The jar is left behind at `endPos`.
 */
#include "activities/eating/baby_food/eating0304_mix.h"

namespace {

constexpr float kChopSeconds = 2.5f;
constexpr float kWhirlDegrees = 1440;
constexpr float kShakeReach = 0.02f;
constexpr float kShakeSeconds = 0.03f;

}  // namespace

void Eating0304Mix::Begin() {
    StartRoutine(Close());
}

Routine Eating0304Mix::Close() {
    PlaySound("object_land");
    co_await Tweens::MoveY(obj, target->Position().y, 0.5f).SetEase(Ease::Linear);
    // The pieces must stop falling before `Blend` shrinks and turns their holder.
    SetFalling(vegePos, false);
    ObjectCommonAnimationWave(mixer);
    GuideOnce(ArmButton());
    StartSequence();
}

void Eating0304Mix::StartSequence() {
    SetGuide(OffButtonSequence(kGuideSound, kGuideDelay, kForever));
}

void Eating0304Mix::OnClickOnButton() {
    StopSequence();
    LightButton();
    StartRoutine(Blend());
}

Routine Eating0304Mix::Blend() {
    PlaySound("meal_4_blender_on");
    Tweens::Scale(vegePos, 0, kChopSeconds);
    // 1440 degrees are four full turns, which a turn by the shortest way would reduce to none.
    Tweens::LocalRotate(vegePos, kWhirlDegrees, kChopSeconds, Tweens::Turn::Direct).SetEase(Ease::InSine);
    const Tween shaking = Tweens::LocalMoveX(mixer, kShakeReach, kShakeSeconds)
                              .SetRelative()
                              .SetEase(Curves::ToAndFro())
                              .SetLoops(kForever);
    const Signal blended;
    SetSkeletonAnimation(mixerFront, "move-idle_food", false, false, blended);
    co_await blended;

    // The shaking never ends by itself. Rewinding brings the blender back to its resting x before
    // it slides away.
    shaking.RewindAndKill();
    onButton->SetEnabled(false);
    // The jar is taken out of the blender, or it would leave the screen with it.
    bowl->SetParent(GetNode()->Parent());
    co_await Tweens::LocalMoveY(obj, 1, 0.5f).SetRelative();
    GoToOutSide(obj, Side::Top);
    co_await DoMoveHorizontal(bowl, endPos->Position(), 0.8f);

    PlaySound("object_disappear");
    EatingData()->SetShadow(true, shadow);
    co_await GoToOutSide(mixer, Side::Left);
    Done();
}
