#include "driver/players/hide_player.h"

#include "activities/hide/hide_stage02.h"

namespace {

/// The whole screen takes the hold; this spot is clear of the back button.
constexpr Vec2 kAnywhere{2.5f, -0.5f};
constexpr float kHaltAfter = 1;
constexpr float kReaction = 0.4f;
constexpr float kSplashSeconds = 0.6f;
/// How much of Vovud's look round a peeking baby lets pass.
constexpr float kPeekSeconds = 0.3f;
/// Longer than any sweep or lesson takes.
constexpr float kLongest = 20;

}  // namespace

void HidePlayer::Act() {
    const auto* stage = dynamic_cast<const HideStage02*>(BaseLifeCycle::Running());
    if (!stage) return;
    if (stage->LessonHolds()) {
        HoldThroughTheLesson(*stage);
        return;
    }
    if (!stage->InPuddle()) _splashedHere = false;
    if (stage->SweepsDone() == HideStage02::kSweeps && !stage->Sweeping()) {
        if (route == "hide" && !_pressedOnTheWayHome) {
            _pressedOnTheWayHome = true;
            Tap(kAnywhere);
        }
        return;
    }
    if (!stage->TakesTouch() || route == "crawl") return;
    if (route == "puddle" && stage->InPuddle() && !_splashedHere) {
        SplashInThePuddle(*stage);
        return;
    }
    if (route == "peek" && stage->VovudIsCalled() && !stage->Sweeping() && _peekedAt != stage->SweepsDone()) {
        PeekAtVovud(*stage);
        return;
    }
    if (stage->VovudIsCalled() || stage->Sweeping()) HideFromVovud(*stage);
}

void HidePlayer::PeekAtVovud(const HideStage02& stage) {
    _peekedAt = stage.SweepsDone();
    Press(kAnywhere);
    const Skeleton* vovud = stage.vovud;
    WaitUntil([&] { return vovud->AnimationName() == "02_hide/look" || stage.Sweeping(); }, kLongest);
    Wait(kPeekSeconds);
    Release();
}

void HidePlayer::HoldThroughTheLesson(const HideStage02& stage) {
    Press(kAnywhere);
    if (route == "halting" && !_halted) {
        _halted = true;
        Wait(kHaltAfter);
        Release();
        return;
    }
    WaitUntil([&stage] { return !stage.LessonHolds(); }, kLongest);
    Release();
}

void HidePlayer::HideFromVovud(const HideStage02& stage) {
    // As a child would, a moment after she starts to sing.
    Wait(kReaction);
    Press(kAnywhere);
    // Holds on through the sweep: the baby crawls on by itself once Vovud has seen it or laughed.
    WaitUntil([&stage] { return !stage.VovudIsCalled() && !stage.Sweeping(); }, kLongest);
    Release();
}

void HidePlayer::SplashInThePuddle(const HideStage02& stage) {
    _splashedHere = true;
    Press(kAnywhere);
    Wait(kSplashSeconds);
    Release();
    if (stage.Sweeping()) Wait(kSplashSeconds);
}
