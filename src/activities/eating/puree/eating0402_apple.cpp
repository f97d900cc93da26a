/*
 * Ties the turning of a crank to the "move" animation of three skeletons, then lays the peeled
 * apple on the board for the base class's cutting. Each turn poses the parts from the crank's
 * progress. Once the crank is done they play on by themselves, and the end of the knife's
 * animation starts the move to the board.
 */
#include "activities/eating/puree/eating0402_apple.h"

namespace {

/// The share of "move" that the crank drives; the rest plays by itself.
constexpr float kCutAniTime = 0.67058825f;
constexpr float kNudgeDegrees = -5;
constexpr Vec2 kOnBoard{-0.71f, -1.72f};
/// Cutting this piece, and the next, leaves a stain.
constexpr int kFirstJuicyPiece = 4;
constexpr const char* kPeelerSound = "puree_1_peeler";

}  // namespace

void Eating0402Apple::Begin() {
    EatingData()->BabyIdleAni(Baby(), BabyKey("puree_0_{0}_idle"));
    Scrub();
    DelayCallback(kPauseSeconds, Bind([this] {
                      SetUserTouch(stick, true);
                      GuideOnce(SetTouchGuide01(kGuideSound, 0, 1));
                      StartSequence();
                  }));
}

void Eating0402Apple::StartSequence() {
    if (state == State::Preparing) {
        SetGuide(SetTouchGuide01(kGuideSound, kGuideDelay, kForever));
    } else {
        SplitTreeStep::StartSequence();
    }
}

Sequence Eating0402Apple::SetTouchGuide01(const std::string& soundId, float delay, int loop) const {
    return arrows->CrankGuide(center, kNudgeDegrees, soundId, delay, loop);
}

void Eating0402Apple::OnClick(Node* /*sender*/) {
    PlaySound("object_select");
    SetScale(center, kPressedScale);
}

void Eating0402Apple::OnDrag(Node* /*sender*/) {
    shavings->SetActive(true);
    if (!_crank.Turn(center, stick)) return;
    PlaySoundNow(kPeelerSound);
    Scrub();
    if (!_crank.IsDone()) return;

    SetUserTouch(stick, false);
    // OnRelease calls this too, but the last turn can come while the handle is still held.
    LetGo();
    // Scrubbing ends at about 0.67 of the animation, so the last third plays from here by itself.
    for (Skeleton* part : Machine()) part->SetTimeScale(1);
    knife->OnComplete(Bind([this] { StartRoutine(LayOnBoard()); }));
}

void Eating0402Apple::OnRelease(Node* /*sender*/) {
    LetGo();
    StartSequence();
}

void Eating0402Apple::Scrub() const {
    // With the crank half done this gives 0.5 * 0.67 = 0.335 of "move".
    for (Skeleton* part : Machine()) SetSkeletonAnimationTime(part, "move", _crank.Progress() * kCutAniTime);
}

void Eating0402Apple::LetGo() const {
    StopSound(kPeelerSound);
    shavings->SetActive(false);
    SetScale(center, 1);
}

Routine Eating0402Apple::LayOnBoard() {
    GoToOutSide(peeler->GetNode());
    co_await SendAway(knife->GetNode());

    Node* fruit = apple->GetNode();
    PlaySound("object_land");
    RiseIn(board, 0.5f);
    EatingData()->SetShadow(false, shadow);
    Tweens::LocalMove(fruit, kOnBoard, 0.5f).SetEase(Ease::Linear);
    // Takes as long as the slide above, so waiting for the turn covers both.
    co_await Tweens::Rotate(fruit, -90, 0.5f).SetEase(Ease::Linear);
    co_await Tweens::LocalMoveY(fruit, 0.1f, 0.3f).SetRelative().SetEase(Curves::Hop());
    OfferWhole();
}

void Eating0402Apple::OnCut(int index) {
    // Piece 4 gives stain 0 and piece 5 stain 1; earlier pieces come out negative and later ones
    // past the array, so neither leaves a stain.
    const int stain = index - kFirstJuicyPiece;
    if (stain >= 0 && stain < std::ssize(appleStain)) SpreadStain(appleStain[stain]);
}
