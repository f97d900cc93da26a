/*
 * Moves a guiding handle round a circle by rotating the circle and copying the pivot's position to
 * the handle at each update. The shared class handles starting, stopping and resetting; one
 * variant turns on steadily, the other swings out and back.
 */
#include "module/hands_guide/circling_guides.h"

namespace Vorla::Module::HandsGuide::Scripts {
namespace {

constexpr float kSwingStartDelay = 1;

}  // namespace

void HandsGuideOnCircle::Awake() {
    HandsGuide::Awake();
    circle->SetLocalScale(radius);
    handle->SetLocalPosition({0, radius});
}

void HandsGuideOnCircle::StartHandGuide() {
    HandsGuide::StartHandGuide();
    StopTween();
    StartTween();
}

void HandsGuideOnCircle::StopHandGuide() {
    HandsGuide::StopHandGuide();
    StopTween();
}

void HandsGuideOnCircle::StopTween() {
    HandsGuide::StopTween();
    // Every stop returns the circle to zero, and starting stops first, so each run begins at the
    // same angle.
    circle->SetLocalRotation(0);
}

Tween HandsGuideOnCircle::Turn(float degrees) {
    return Tweens::LocalRotate(circle, degrees, rotateDuration, Tweens::Turn::Direct).OnUpdate(Bind([this] {
        handle->SetPosition(pivot->Position());
    }));
}

Routine HandsGuideAllSide::CPlayAuto() {
    // Each relative turn adds to the last: an angle of 90 leads to -90, -180, -270 and onwards,
    // without a jump back.
    Round().SetLoops(kForever, LoopType::Incremental);
    co_return;
}

void HandsGuideAllSide::PlayTweenOnce() {
    Round();
}

Sequence HandsGuideAllSide::Round() {
    return Tagged().Append(Turn(-rotateAngle).SetRelative().SetEase(Ease::Linear));
}

Routine HandsGuideCircle::CPlayAuto() {
    co_await Seconds(kSwingStartDelay);
    // Yoyo plays the sequence forwards, then backwards, so the pause appended after the turn falls
    // at the far end of the swing.
    Swing(true).AppendInterval(loopInterval).SetLoops(kForever, LoopType::Yoyo);
}

void HandsGuideCircle::PlayTweenOnce() {
    // The interval keeps the sequence alive for one more turn's length: a turn of 2 seconds makes
    // 4 in all.
    Swing(false).AppendInterval(rotateDuration);
}

Sequence HandsGuideCircle::Swing(bool withSound) {
    return Tagged()
        .AppendCallback(Bind([this, withSound] {
            // Cleared at the start, so the trail of an earlier swing does not linger in the new
            // one.
            if (trailRenderer) trailRenderer->Clear();
            if (withSound) PlaySound();
        }))
        .Append(Turn(rotateAngle));
}

}  // namespace Vorla::Module::HandsGuide::Scripts
