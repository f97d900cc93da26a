/*
 * Runs the washing step: the nozzle is dragged so that its landing point covers the vegetables,
 * and strokes under the stream fade their dirt. InitStep starts BringHose, which allows touch only
 * once the hose is up. OnClick opens the stream, OnDrag washes whatever is hit, and OnRelease
 * closes the stream and brings the guide back. Progress stays in each vegetable's washing, so
 * letting go loses nothing. When both are done, OnDrag itself ends the stage.
 */
#include "activities/eating/pantry/eating_stage03_1.h"

namespace {

/// How the hose leaves the back of the nozzle.
constexpr Vec2 kHoseLead{1.9f, 1.3f};
constexpr float kGuideDip = 0.3f;
constexpr float kFillSeconds = 2;

// Begins and ends at 0 and swings between 1 and -1, so a relative tween sways to both sides of its
// start and loops without a jump. An offset of 0.1 sways from 0.1 to -0.1.
Curve Rocking() {
    return {{0, 0}, {0.1f, 1}, {0.26f, -1}, {0.42f, 1}, {0.58f, -1}, {0.74f, 1}, {0.9f, -1}, {1, 0}};
}

}  // namespace

void EatingStage03_1::InitStep() {
    drawBezier->Init();
    PlaySound("bgm_meal");
    StartRoutine(BringHose());
}

Routine EatingStage03_1::BringHose() {
    co_await After(kPauseSeconds);
    PlaySound("object_appear");
    co_await RiseIn(hoseParent, 0.8f);
    SetUserTouch(bezierPointParent, true);
    StartSequence();
}

Sequence EatingStage03_1::SetTouchGuide() const {
    // Four yoyo legs go down, up, down, up, so the hose ends where it began; an odd count would
    // leave it 0.3 too low.
    return NewGuide(this, kGuideSound, kGuideDelay, kForever)
        .Insert(0,
                Tweens::LocalMoveY(hoseParent, -kGuideDip, 0.2f).SetRelative().SetLoops(4, LoopType::Yoyo));
}

void EatingStage03_1::LateUpdate() {
    bezierPoint[0]->SetPosition(bezierPointParent->Position());
    bezierPoint[1]->SetPosition(bezierPointParent->Position() + kHoseLead);
    drawBezier->SetLine();
}

void EatingStage03_1::OnClick(Node* sender) {
    PlaySound("object_select");
    _pace.Begin();
    Tweens::Kill(sender);  // It may be on its way home.
    SetParticleEmission(stream, true);
    SetAnimation(hosePivot, "move", true);
    PlaySoundNow("meal_1_wash");
    StopSequence();
}

void EatingStage03_1::OnDrag(Node* sender) {
    const float frames = _pace.Frames();
    bool allClean = true;
    for (int i = 0; i < std::ssize(vegetables); ++i) {
        const bool underStream = IsInside(sender->Child(0), vegetables[i].target);
        SetEffect(i, underStream);
        if (underStream) Wash(vegetables[i], frames);
        // Read after Wash, so the stroke that finishes the last vegetable also ends the stage in
        // the same call.
        allClean = allClean && vegetables[i].washing.IsDone();
    }
    if (!allClean) return;

    SetRelease(sender);
    PlayEffect(EatingEffect::VegetablesDone);
    StopSound("meal_1_wash");
    SetUserTouch(sender, false);
    DelayCallback(kAdmireSeconds, Bind([this] { OnStageDone(); }));
}

void EatingStage03_1::Wash(Vegetable& vegetable, float frames) {
    if (!vegetable.shaking.IsActive()) vegetable.shaking = PlaySequence(vegetable.node);
    // The exchange reads and clears the flag at once, so later strokes don't start the filling
    // again.
    if (std::exchange(first, false)) {
        Tweens::Scale(water, 1, kFillSeconds).OnComplete(Bind(&EatingStage03_1::StartVegetableAnimation));
    }
    vegetable.washing.Stroke(frames);
    vegetable.dirty->color = Color::White().WithAlpha(1 - vegetable.washing.Progress());
    if (!vegetable.washing.IsDone()) return;

    PlayEffect(EatingEffect::Washed, vegetable.dirty->GetNode()->Position());
    vegetable.dirty->SetEnabled(false);
    vegetable.target->SetEnabled(false);
}

void EatingStage03_1::OnRelease(Node* sender) {
    for (const Vegetable& vegetable : vegetables) {
        // Both tweens are relative: one dropped in mid-sway without a rewind would leave the
        // vegetable off its place, and the next would sway around that.
        vegetable.shaking.RewindAndKill();
        vegetable.floating.RewindAndKill();
    }
    StopSound("meal_1_wash");
    PlaySound("object_put");
    StartSequence();
    SetRelease(sender);
}

Tween EatingStage03_1::PlaySequence(Node* vegetable) const {
    return Tweens::LocalMoveX(vegetable, 0.1f, 3).SetRelative().SetEase(Rocking()).SetLoops(kForever);
}

void EatingStage03_1::StartVegetableAnimation() {
    for (Vegetable& vegetable : vegetables) {
        const float height = Random::Range(0.05f, 0.08f);
        vegetable.floating = Tweens::LocalMoveY(vegetable.node, height, Random::Range(3, 4))
                                 .SetRelative()
                                 .SetEase(Rocking())
                                 .SetLoops(kForever);
    }
}

void EatingStage03_1::SetEffect(int index, bool value) const {
    SetParticleEmission(vegetables.at(index).splash, value);
}

void EatingStage03_1::SetRelease(Node* sender) const {
    for (int i = 0; i < std::ssize(vegetables); ++i) SetEffect(i, false);
    SetParticleEmission(stream, false);
    SetAnimation(hosePivot, "idle", true);
    Tweens::LocalMove(sender, Vec2(0), 0.5f).SetEase(Ease::OutBack);
}
