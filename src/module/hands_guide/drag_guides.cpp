/*
 * Moves a hand between startSpot and endSpot, either repeating or once. StartHandGuide and the
 * base class's OnEnable both reach the overridden StartTween, which puts the hand at its start
 * before the base chooses CPlayAuto or PlayTweenOnce. The one-way guide builds both from
 * AppendDrag, while the two-way guide times its loop with a routine.
 */
#include "module/hands_guide/drag_guides.h"

namespace Vorla::Module::HandsGuide::Scripts {
namespace {

constexpr float kFadeInSeconds = 1;

}  // namespace

void HandsGuideBetweenSpots::StartHandGuide() {
    HandsGuide::StartHandGuide();
    StartTween();
}

void HandsGuideBetweenSpots::StopHandGuide() {
    HandsGuide::StopHandGuide();
    StopTween();
}

void HandsGuideBetweenSpots::StartTween() {
    handle->SetPosition(startSpot->Position());
    Hand()->sprite = basicSpr;
    HandsGuide::StartTween();
}

Routine HandsGuideDrag::CPlayAuto() {
    co_await Seconds(startDelay);
    // The routine ends here and the endless sequence carries on, so StopTween can only end it
    // because Tagged made this guide its target.
    AppendDrag(Tagged(), true).AppendInterval(loopInterval).SetEase(animationCurve).SetLoops(kForever);
}

void HandsGuideDrag::PlayTweenOnce() {
    AppendDrag(Sequence(this), false);
}

// With the default times one pass lasts 1 + 0.3 + 0.3 + 1 + 0.3 = 2.9 seconds.
Sequence HandsGuideDrag::AppendDrag(Sequence sequence, bool withSound) {
    return sequence.AppendCallback(Showing(basicSpr))
        .Append(Tweens::Fade(Hand(), 1, kFadeInSeconds))
        .AppendInterval(spriteChangeDelay)
        .AppendCallback(Bind([this, withSound] {
            if (withSound) PlaySound();
            Hand()->sprite = holdSpr;
            ShowTrail(true);
        }))
        .AppendInterval(moveStartDelay)
        .Append(MoveTo(endSpot))
        .AppendCallback(Bind([this] { ShowTrail(false); }))
        .Append(Tweens::Fade(Hand(), 0, fadeOutDuration));
}

Routine HandsGuideDragTwoSide::CPlayAuto() {
    co_await Seconds(startDelay);
    Hand()->sprite = basicSpr;
    co_await Seconds(spriteChangeDelay);
    Hand()->sprite = holdSpr;
    co_await Seconds(moveStartDelay);
    for (bool towardsEnd = true;; towardsEnd = !towardsEnd) {
        ShowTrail(true);
        if (towardsEnd) PlaySound();
        MoveTo(towardsEnd ? endSpot : startSpot);
        // MoveTo is not awaited, so this wait has to match its length. By default a leg takes 1 +
        // 3 = 4 seconds, and the sound comes every 8.
        co_await Seconds(moveDuration);
        ShowTrail(false);
        co_await Seconds(loopInterval);
    }
}

void HandsGuideDragTwoSide::PlayTweenOnce() {
    ShowTrail(true);
    Sequence(this)
        .AppendInterval(startDelay)
        .AppendCallback(Showing(basicSpr))
        .AppendInterval(spriteChangeDelay)
        .AppendCallback(Showing(holdSpr))
        .AppendInterval(moveStartDelay)
        .Append(MoveTo(endSpot).SetLoops(2, LoopType::Yoyo))
        .AppendInterval(moveDuration)
        .Append(MoveTo(startSpot).SetLoops(2, LoopType::Yoyo));
}

}  // namespace Vorla::Module::HandsGuide::Scripts
