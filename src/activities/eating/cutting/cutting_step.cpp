/*
 * Runs a cutting step from the first swipe to the served heap. While the state is `Cutting`,
 * `Update` listens to the finger and passes its strokes to the derived step, which calls
 * `FinishCutting` after the last cut. The plate then comes in and the heap can be dragged: a
 * release over the plate serves it and ends the step, and any other release spreads it out and
 * offers it again.
 */
#include "activities/eating/cutting/cutting_step.h"

namespace {

constexpr float kGatherSeconds = 0.15f;
constexpr float kReturnSeconds = 0.3f;
constexpr float kServedScale = 0.8f;
constexpr float kServedDistance = 10;
constexpr float kServedSeconds = 0.5f;

}  // namespace

void CuttingStep::StartSequence() {
    if (state == State::Cutting) SetGuide(SetTouchGuide02(kGuideDelay, kForever));
    if (state == State::Plating) GuideTo(pieceParent);
}

void CuttingStep::StopSequence() {
    // The guide may be stopped in the middle of a swipe, so the hand is hidden here.
    hand->SetActive(false);
    BaseLifeCycle::StopSequence();
}

void CuttingStep::Update() {
    if (state == State::Cutting) finger.Hear();
}

void CuttingStep::OnFingerDown(Vec2 point) {
    EatingData()->InitTailEffect(point);
    OnStrokeBegin(point);
}

void CuttingStep::OnFingerMove(Vec2 point) {
    EatingData()->SetTailEffect(true, point);
    OnStroke(point);
}

void CuttingStep::OnFingerUp(bool /*lifted*/) {
    EatingData()->SetTailEffect(false);
    OnStrokeEnd();
}

void CuttingStep::StartCutting() {
    state = State::Cutting;
    finger.TakeHeld();
}

void CuttingStep::FinishCutting() {
    state = State::Plating;
    finger.Drop();
    StopSequence();
    // With the new state `Update` no longer hears the finger, so the trail is ended here and not
    // left to `OnFingerUp`.
    EatingData()->SetTailEffect(false);
    PlayEffect(EatingEffect::Done);
    StartRoutine(BringPlate());
}

Routine CuttingStep::BringPlate() {
    co_await After(kAdmireSeconds);
    PlaySound("object_appear");
    co_await SlideIn(plate, 1);
    SetUserTouch(pieceParent, true);
    if (!sequenceGuide.IsActive()) StartSequence();
}

void CuttingStep::OnClickPiece() {
    first = false;
    PlaySound("object_select");
    StopSequence();
    // The two lists run in parallel, so each piece needs a slot at the same index. The slot's
    // local pose is used as it is, which is right only if both have the same parent.
    for (std::size_t i = 0; i < heapPieces.size(); ++i) {
        Tweens::LocalMove(heapPieces[i], movePos[i]->LocalPosition(), kGatherSeconds).SetEase(Ease::Linear);
        Tweens::LocalRotate(heapPieces[i], movePos[i]->LocalRotation(), kGatherSeconds).SetEase(Ease::Linear);
    }
}

void CuttingStep::OnReleasePiece() {
    // The heap cannot be picked up again while it is served or on its way back; only `SpreadOut`
    // gives the touch back.
    SetUserTouch(pieceParent, false);
    StartRoutine(IsInside(pieceParent, plateCollider) ? Serve() : SpreadOut());
}

Routine CuttingStep::Serve() {
    PlaySound("object_stick");
    Tweens::Scale(pieceParent, kServedScale, 0.5f);
    co_await MoveOnto(pieceParent, plateCollider);
    ObjectCommonAnimationWave(plate, plateWaveRatio);
    // The wobble is round 0.8, the size to which the heap has just shrunk, and not round full
    // size.
    ObjectCommonAnimationWave(pieceParent, kServedScale);
    co_await After(kServedSeconds);

    Tweens::LocalMoveY(board, kBoardAwayY, 0.5f).SetEase(Ease::InBack).OnComplete(Bind([this] {
        if (boardStains) boardStains->SetActive(false);
    }));
    PlaySound("object_disappear");
    // Not awaited: the plate and the heap leave together, over the same distance.
    GoToOutSide(plate, Side::Left, kServedDistance);
    co_await GoToOutSide(pieceParent, Side::Left, kServedDistance);
    Done();
}

Routine CuttingStep::SpreadOut() {
    PlaySound("object_put");
    for (Node* piece : heapPieces) {
        Tweens::LocalMove(piece, Vec2(0), kReturnSeconds).SetEase(Ease::Linear);
        Tweens::LocalRotate(piece, 0, kReturnSeconds).SetEase(Ease::Linear);
    }
    // This takes as long as the pieces need, so the heap is home and spread out before it can be
    // touched.
    co_await DoLocalMoveHorizontal(pieceParent, Vec2(0), kReturnSeconds);
    SetUserTouch(pieceParent, true);
    StartSequence();
}

// Full size and full strength are reached after 0.5 seconds, and half strength after 1.
void SpreadStain(SpriteRenderer* stain) {
    Sequence(stain)
        .Append(Tweens::Scale(stain->GetNode(), 1, 0.5f))
        .Join(Tweens::Fade(stain, 1, 0.5f))
        .Append(Tweens::Fade(stain, 0.5f, 0.5f));
}
