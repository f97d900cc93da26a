/*
 * Keeps the food as a binary tree in a flat array and cuts it one node at a time. A stroke point
 * inside a cuttable piece hides that piece and sends out its two halves, whose colliders are
 * switched on only when their turning has ended. The seventh cut finishes the step. The guiding
 * hand goes to the first piece in the array that can still be cut and is on show.
 */
#include "activities/eating/cutting/split_tree_step.h"

namespace {

/// A resting finger cuts nothing.
constexpr float kLeastTravel = 0.05f;
/// From the middle of a piece, the hand's stroke begins above it and ends below it.
constexpr std::array<Vec2, 2> kStroke{Vec2{0.35f, 1.5f}, {-0.15f, -1.2f}};

}  // namespace

void SplitTreeStep::OfferWhole() {
    StartCutting();
    AimHand();
    GuideOnce(SetTouchGuide02(0, 1));
    StartSequence();
    pieces[0]->Get<Collider>()->SetEnabled(true);
}

void SplitTreeStep::StartSequence() {
    // Aimed afresh at each start of the guide, because the piece it last pointed at may have been
    // cut since.
    if (state == State::Cutting) AimHand();
    CuttingStep::StartSequence();
}

// The piece may still be landing: it has come to rest by the time the hand shows.
void SplitTreeStep::AimHand() const {
    for (int i = 0; i < kCuts; ++i) {
        if (!pieces[i]->ActiveSelf()) continue;
        const Vec2 middle = pieces[i]->Get<Collider>()->Center();
        for (std::size_t end = 0; end < handPath.size(); ++end)
            handPath[end]->SetPosition(middle + kStroke[end]);
        return;
    }
}

bool SplitTreeStep::IsCuttable(int index) const {
    return state == State::Cutting && index < kCuts && pieces[index]->ActiveSelf() &&
           pieces[index]->Get<Collider>()->Enabled();
}

void SplitTreeStep::OnStroke(Vec2 point) {
    // Short moves leave `_tempPos` where it was, so a slow finger adds up: two moves of 0.03 the
    // same way make 0.06, and that is looked at.
    if (glm::distance(_tempPos, point) <= kLeastTravel) return;
    _tempPos = point;
    for (int i = 0; i < kCuts; ++i) {
        if (IsCuttable(i) && pieces[i]->Get<Collider>()->OverlapPoint(point)) {
            Cut(i);
            return;
        }
    }
}

void SplitTreeStep::Cut(int index) {
    PlaySound(cutSound);
    PlayEffect(cutEffect, pieces[index]->Position());
    pieces[index]->SetActive(false);
    // Cutting piece 2 brings out 5 and 6. Pieces 7 to 14 come from the last row of cuts and stay
    // whole, since `IsCuttable` wants an index below 7.
    MovePiece(2 * index + 1);
    MovePiece(2 * index + 2);
    OnCut(index);
    if (++_pieceCount == kCuts) FinishCutting();
}

void SplitTreeStep::MovePiece(int index) {
    Node* piece = pieces[index];
    Node* slider = piece->Parent()->Parent();
    const float seconds = Random::Range(0.5f, 0.8f);
    const float height = Random::Range(0.5f, 0.9f);
    piece->SetActive(true);
    Tweens::LocalMove(slider, Vec2(0), seconds);
    Tweens::LocalMoveY(slider->Parent(), height, seconds).SetRelative().SetEase(Curves::Hop());
    Tweens::LocalRotate(piece, 0, seconds).OnComplete(piece->Bind([piece] {
        if (auto* collider = piece->Get<Collider>()) collider->SetEnabled(true);
    }));
}
