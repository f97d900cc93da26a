/*
 * Lets two of four shuffled fruits be dragged from the cupboard to the tray and saves each choice
 * in EatingData. OpenDoor uncovers the shelves and opens input; OnRelease closes it and hands the
 * fruit to Place or PutBack. These open input and guide again when their moves are over, except
 * that the second Place ends the stage.
 */
#include "activities/eating/pantry/eating_stage04.h"

namespace {

constexpr int kHeldOrder = 26;
constexpr float kMoveSeconds = 0.3f;

// The scene names the fruits 1, 2, 4 and 8; stoi throws on a name that doesn't begin with a
// number.
int BitOf(const Node* fruit) {
    return std::stoi(fruit->Name());
}

}  // namespace

void EatingStage04::InitStep() {
    RandArr fruitPosRand;
    fruitPosRand.Init(Fruit::kCount);
    for (int i = 0; i < Fruit::kCount; ++i) {
        fruits[i]->SetParent(fruitParent->Child(fruitPosRand.index[i]), false);
    }
    ShowChosenBaby(baby);
    PlaySound("bgm_puree");
    EatingData()->BabyIdleAni(baby, BabyKey("puree_0_{0}_idle"));
    StartRoutine(OpenDoor());
}

Routine EatingStage04::OpenDoor() {
    co_await After(kPauseSeconds);
    PlaySound("object_appear");
    co_await Tweens::LocalMoveX(door, 0, 1);
    PlaySound("narr_babysitter_15");
    SetInput(true);
    StartSequence();
}

void EatingStage04::SetInput(bool value) const {
    for (Node* fruit : fruits) SetUserTouch(fruit, value && !EatingData()->GetPureeFruit(BitOf(fruit)));
}

void EatingStage04::SetShadow(bool value) {
    for (int i = 0; i < std::ssize(shadows); ++i) {
        _glows[i].RewindAndKill();
        if (!value) continue;
        // A used place gets a tween too, but Place has disabled its renderer, so it stays dark.
        _glows[i] = Tweens::Fade(shadows[i], 1, 1).From(0.f).SetEase(Ease::Linear);
        _glows[i].SetLoops(kForever, LoopType::Yoyo);
    }
}

void EatingStage04::OnClick(Node* sender) {
    StopSequence();
    PlaySound("object_select");
    sender->Get<SpriteRenderer>()->sortingOrder = kHeldOrder;
    SetShadow(true);
    Tweens::Kill(sender);  // It may still be wobbling from a miss.
    SetScale(sender, kPressedScale);
}

void EatingStage04::OnRelease(Node* sender) {
    // Closed before either routine starts, so that no second fruit can be picked up while this one
    // is on its way.
    SetInput(false);
    SetShadow(false);
    for (int place = 0; place < std::ssize(targets); ++place) {
        if (!IsInside(sender, targets[place])) continue;
        StartRoutine(Place(sender, place));
        return;
    }
    StartRoutine(PutBack(sender));
}

Routine EatingStage04::Place(Node* fruit, int place) {
    shadows[place]->SetEnabled(false);
    targets[place]->SetEnabled(false);
    ++_count;
    // Saved before SetInput(true) below, which reads this bit to keep the placed fruit out of
    // reach.
    EatingData()->SavePureeFruit(BitOf(fruit));
    PlaySound(BabyKey("puree_0_{0}_joy"));
    baby->Play(StageAni("joy"), false,
               Bind([this] { EatingData()->BabyIdleAni(baby, BabyKey("puree_0_{0}_idle")); }));

    Node* spot = targets[place]->GetNode();
    PlaySound("object_stick");
    PlaySound("object_put");
    Tweens::Scale(fruit, 1, kMoveSeconds);
    // The different eases on x and y bend the path; equal times let one await cover both.
    Tweens::MoveX(fruit, spot->Position().x, kMoveSeconds).SetEase(Ease::OutQuad);
    co_await Tweens::MoveY(fruit, spot->Position().y, kMoveSeconds).SetEase(Ease::Linear);

    // Read before the fruit gets its new parent, and switched off only afterwards, or the fruit
    // would vanish with its slot.
    Node* slot = fruit->Parent();
    fruit->SetParent(spot);
    fruit->SetLocalScale(1);  // The slot may have been in the middle of a pulse.
    slot->SetActive(false);
    ObjectCommonAnimationWave(tray);
    fruit->Get<SpriteRenderer>()->sortingOrder = kFruitOrder;
    if (_count == std::ssize(targets)) {
        OnStageDone();
    } else {
        SetInput(true);
        StartSequence();
    }
}

Routine EatingStage04::PutBack(Node* fruit) {
    SetScale(fruit, kShelfScale);
    co_await DoLocalMoveHorizontal(fruit, Vec2(0), kMoveSeconds);
    ObjectCommonAnimationWave(fruit, kShelfScale);
    fruit->Get<SpriteRenderer>()->sortingOrder = kFruitOrder;
    SetInput(true);
    StartSequence();
}
