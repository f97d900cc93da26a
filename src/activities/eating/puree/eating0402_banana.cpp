#include "activities/eating/puree/eating0402_banana.h"

namespace {

constexpr int kPeels = 3;
/// How far a stroke must go down inside a line's zone.
constexpr float kCutDepth = 0.5f;
constexpr float kSpinDegrees = -810;
// Down the middle of the line: its zone overlaps the next one, and a stroke there would cut two slices.
constexpr std::array<Vec2, 2> kHandPath{Vec2{0, 1.3f}, {0, -1}};
constexpr float kBananaDelay = 1.5f;

}  // namespace

void Eating0402Banana::Begin() {
    EatingData()->BabyIdleAni(Baby(), BabyKey("puree_0_{0}_idle"));
    SetSkeletonAnimationTime(bananaSk, "peel", 0);
    bananaSk->onEvent.Add(Bind(&Eating0402Banana::HandleEvent));
    StartRoutine(Intro());
}

Routine Eating0402Banana::Intro() {
    co_await After(kBananaDelay);
    RiseIn(board, 0.5f);
    PlaySound("object_appear");
    co_await SlideIn(banana01Parent);
    OfferPeel();
    // Shown at once: a child who has just chosen the banana is waiting to be told what to do with it.
    GuideOnce(SetTouchGuide02(0, 1));
}

void Eating0402Banana::OfferPeel() {
    SetUserTouch(bananaSk->GetNode(), true);
    StartSequence();
}

void Eating0402Banana::StartSequence() {
    if (sequenceGuide.IsActive()) return;
    if (state == State::Plating) {
        CuttingStep::StartSequence();
    } else {
        SetGuide(SetTouchGuide01());
    }
}

void Eating0402Banana::OnClick(Node* /*sender*/) {
    StopSequence();
    _pull.Begin();
}

void Eating0402Banana::OnDrag(Node* sender) {
    if (!_pull.IsDone()) return;
    ++_peels;
    PlaySound("puree_2_banana_peel");
    bananaSk->SetTimeScale(1);
    SetUserTouch(sender, false);
}

// A child who only taps still needs to be shown the pull.
void Eating0402Banana::OnRelease(Node* /*sender*/) {
    StartSequence();
}

void Eating0402Banana::HandleEvent(const std::string& event) {
    if (event != "stop") return;
    bananaSk->SetTimeScale(0);
    if (_peels < kPeels) {
        OfferPeel();
    } else {
        StartRoutine(LayOnBoard());
    }
}

// Cutting opens at once, so a quick child may be past it by the end: the state is set here only at the start.
Routine Eating0402Banana::LayOnBoard() {
    StopSequence();
    StartCutting();
    GoToOutSide(bananaSk->GetNode());
    PlaySound("puree_2_banana_spin");
    Node* fruit = banana02Parent->Child(0);
    Tweens::Move(banana02Parent, banana02Pos->Position(), 0.5f);
    Tweens::LocalMoveY(fruit, 2, 0.5f).SetRelative().SetEase(Curves::Arch());
    co_await Tweens::Rotate(fruit, kSpinDegrees, 0.5f, Tweens::Turn::Direct).SetEase(Ease::Linear);

    SetCutLine(_cuts);
    co_await ObjectCommonAnimationWave(banana02Parent);
    StartSequence();
    GuideOnce(SetTouchGuide02(0, 1));
}

void Eating0402Banana::SetCutLine(int index) const {
    for (int i = 0; i < kCuts; ++i) {
        SpriteRenderer* line = cutLineSprite[i];
        Tweens::Kill(line);
        line->GetNode()->SetActive(i == index);
        if (i != index) continue;

        for (std::size_t end = 0; end < handPath.size(); ++end) {
            handPath[end]->SetPosition(line->GetNode()->Position() + kHandPath[end]);
        }
        Tweens::Fade(line, 1, 0.5f).From(0.35f).SetEase(Ease::Linear).SetLoops(kForever, LoopType::Yoyo);
    }
}

void Eating0402Banana::OnStroke(Vec2 point) {
    if (!cutLine.at(_cuts)->OverlapPoint(point)) {
        _entry.reset();
    } else if (!_entry) {
        _entry = point;
    } else if (point.y < _entry->y - kCutDepth) {
        _entry.reset();
        Cut();
    }
}

void Eating0402Banana::Cut() {
    const Vec2 place = cutLine[_cuts]->GetNode()->Position();
    PlayEffect(EatingEffect::BananaCut, place);
    PlaySound("puree_2_banana_cut");
    mask->SetPosition(place);
    mask->SetActive(true);
    SetBananaPieceAni(_cuts);
    SetStain(_cuts);
    SetCutLine(++_cuts);
    if (_cuts < kCuts) return;

    // What is left is the last slice.
    SetBananaPieceAni(kCuts);
    banana02Parent->SetActive(false);
    mask->SetActive(false);
    FinishCutting();
    StartSequence();
}

void Eating0402Banana::SetBananaPieceAni(int index) const {
    Node* slice = heapPieces.at(index);
    const float seconds = Random::Range(0.4f, 0.6f);
    slice->SetActive(true);
    Tweens::LocalMove(slice, Vec2(0), seconds);
    Tweens::LocalRotate(slice, 0, seconds);
}
