/*
 * Runs the dressing stage: hats and outfits move between a pool, a peg, the child's hand and the
 * baby. Fill hangs pooled things on bare pegs, TakeFromPeg lifts one off and has the gap filled at
 * once, and PutOn either dresses the baby with it or lets it fall. The peg states, the pools and
 * _held have to change together, since Fill reads them to choose what to hang. What is worn goes
 * into babyClothes, the hat at 0 and the outfit at 1.
 */
#include "activities/walk/walk01_stage02.h"

#include "framework/widgets/common_done_button.h"

namespace {

constexpr int kShuffles = 10;
constexpr int kHungOrder = 5;
constexpr float kGrowDelay = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kHeldScale = 1.2f;
constexpr float kSwingDegrees = -5;
constexpr float kFallDegrees = -20;
constexpr float kFallDistance = 12;
constexpr float kBoredomDelay = 5;
constexpr Vec2 kCheerOffset{0, 1};
constexpr float kLeaveSeconds = 2;
constexpr int kNarrationEvery = 3;
constexpr int kJoys = 3;

}  // namespace

SpriteRenderer* PictureOf(const Node* item) {
    return item->Child(0)->Get<SpriteRenderer>();
}

// A hat hangs on the hook itself, but an outfit hangs on the holder under its hanger, so it turns
// along when SwingHanger rotates the hanger.
Node* Walk01Stage02::Peg(Kind kind, int i) const {
    return kind == kHat ? hatPosParent->Child(i) : ClothesPosParent->Child(i)->Child(0);
}

void Walk01Stage02::InitStep() {
    finish = false;
    count = 0;
    ShowChosenBaby(sk);
    for (Node* pool : {hatParent.Get(), ClothesParent.Get()}) {
        // Fill takes from the front of a pool, so sending random children to the back varies what
        // hangs first.
        for (int i = 0; i < kShuffles; ++i)
            Random::Pick(pool->Children())->SetSiblingIndex(pool->ChildCount() - 1);
    }
    sequenceCount = 1;
    done->act = Bind(&Walk01Stage02::OnClickDoneButton);

    PlaySound("narr_babysitter_21");
    SetHat(false);
    SetClothes(false);
    PlaySound("walk_2_cloth_appear", kGrowDelay);
    WalkData()->BabyIdleAni(sk);
    StartSequence();
}

void Walk01Stage02::Fill(Kind kind, bool playSound) {
    Node* pool = Pool(kind);
    for (int i = 0; i < kPegs; ++i) {
        // The state is true from the moment a peg is given a thing, even while that thing is still
        // growing.
        if (State(kind)[i]) continue;
        // Never the thing in the child's hand: a worn one would stay touchable, and its peg would stay bare.
        Node* item = nullptr;
        for (Node* waiting : pool->Children()) {
            if (waiting != _held.Get()) {
                item = waiting;
                break;
            }
        }
        // With nothing left to hang, the peg stays bare until a later Fill of the same kind.
        if (!item) return;
        // A missed thing is back in the pool while it still falls, and its tweens would go on
        // pulling it off the peg.
        Tweens::Kill(item);
        SpriteRenderer* picture = PictureOf(item);
        picture->sortingOrder = kHungOrder;
        picture->SetEnabled(false);
        item->SetParent(Peg(kind, i), false);
        item->SetLocalPosition(Vec2(0));
        item->SetLocalRotation(0);
        item->SetLocalScale(0);
        item->SetActive(true);
        if (playSound) {
            if (kind == kClothes) {
                DelayCallback(kGrowDelay, Bind([this, hanger = Ref(ClothesPosParent->Child(i))] {
                                  if (hanger) SwingHanger(hanger);
                              }));
            }
            PlaySound("walk_2_cloth_appear", kGrowDelay);
        }
        // PutOn hides the picture of a worn thing, so one that comes back from the baby has to be
        // shown again.
        picture->SetEnabled(true);
        Tweens::Scale(item, 1, kGrowSeconds)
            .SetDelay(kGrowDelay)
            .SetEase(Ease::OutBack)
            .OnComplete(Bind([this, item = Ref(item)] {
                // Touch comes only at full size, a second after hanging (0.5 of delay and 0.5 of
                // growth). Once the stage is finished it must stay off, because SetTouch(false)
                // has already run.
                if (item && !finish) SetUserTouch(item, true);
            }));
        State(kind)[i] = true;
    }
}

void Walk01Stage02::SwingHanger(Node* hanger) {
    // A swing cut short would leave the hanger tilted, so the next one starts from 0. The curve
    // ends at 0 too: the angle goes to -5, then 3.5, then -1.75 and back.
    Tweens::Kill(hanger);
    hanger->SetLocalRotation(0);
    Tweens::LocalRotate(hanger, kSwingDegrees, 1).SetEase(curve);
}

void Walk01Stage02::OnClickHat(Node* hat) {
    TakeFromPeg(kHat, hat);
}

void Walk01Stage02::OnClick(Node* clothes) {
    TakeFromPeg(kClothes, clothes);
}

void Walk01Stage02::TakeFromPeg(Kind kind, Node* item) {
    StopSequence();
    SetScale(item, kHeldScale);
    PictureOf(item)->sortingOrder = WalkOrder::kHeld;
    // The peg's number is in the parent's name, so it must be read before the thing moves to the
    // pool.
    if (const int peg = NumberInName(item->Parent()); peg >= 0 && peg < kPegs) State(kind)[peg] = false;
    item->SetParent(Pool(kind));
    item->SetSiblingIndex(Pool(kind)->ChildCount() - 1);
    // Set before Fill, which would otherwise be free to hang up the thing in the child's hand, as
    // it is in the pool by now.
    _held = item;
    PlaySound("object_select");
    Fill(kind, true);
}

void Walk01Stage02::OnReleaseHat(Node* hat) {
    PutOn(kHat, hat);
}

void Walk01Stage02::OnRelease(Node* clothes) {
    PutOn(kClothes, clothes);
}

void Walk01Stage02::PutOn(Kind kind, Node* item) {
    _held = nullptr;
    SetScale(item, 1);
    SetUserTouch(item, false);
    if (!DroppedIn(item, target)) {
        PlaySound("object_put");
        MissObject(item);
        return;
    }
    std::array<std::string, 2>& worn = WalkData()->babyClothes;
    if (kind == kClothes) {
        ChangeSkeletonSkin(sk, item->Name());
        if (!worn[0].empty()) WalkData()->PutOnHat(sk, "hat", worn[0]);
        worn[1] = item->Name();
        PutonObject();
    } else {
        PutonObject();
        worn[0] = item->Name();
        WalkData()->PutOnHat(sk, "hat", worn[0]);
    }
    PictureOf(item)->sortingOrder = kHungOrder;
    PictureOf(item)->SetEnabled(false);
    Node* holder = equipment[kind];
    // The holder is emptied before the new thing goes in; the other way round, the new one would
    // be sent to the pool as well.
    while (holder->ChildCount() > 0) {
        Node* before = holder->Child(0);
        before->SetParent(Pool(kind), false);
        before->SetActive(false);
    }
    item->SetParent(holder, false);
}

void Walk01Stage02::PutonObject() {
    // The narration comes with put-ons 1, 4, 7 and so on: count goes 0 to 1, 2, 3, and at 3 it
    // starts again from 0.
    if (count % kNarrationEvery == 0) {
        PlaySound("narr_babysitter_30_walk");
        count = 0;
    }
    ++count;
    done->ShowDoneButton();
    sk->ClearTrack();
    PlayEffect(WalkEffect::Dressed, sk->GetNode()->Position() + kCheerOffset);
    PlaySound("walk_2_cloth_stick");
    PlaySound(BabyKey("walk_2_{0}_joy"));
    const std::string joy = StageAni(fmt::format("joy_0{}", Random::Int(1, kJoys + 1)));
    SetSkeletonAnimation(sk, joy, false, false, Bind([this] { WalkData()->BabyIdleAni(sk); }));
}

void Walk01Stage02::MissObject(Node* item) {
    // TakeFromPeg stopped the guide; a miss starts it again, while a put-on leaves it stopped.
    StartSequence();
    Tweens::Rotate(item, kFallDegrees, 1).SetEase(Ease::Linear);
    Tweens::MoveY(item, item->Position().y - kFallDistance, 1).SetEase(Ease::InQuad);
}

void Walk01Stage02::SetTouch(bool on) {
    for (int i = 0; i < kPegs; ++i) {
        for (const Kind kind : {kHat, kClothes}) {
            for (Node* item : Peg(kind, i)->Children()) SetUserTouch(item, on);
        }
    }
}

void Walk01Stage02::StartSequence() {
    Sequence guide = NewGuide(this, kGuideSound, kBoredomDelay, kForever);
    guide.AppendCallback(Bind([this] {
        if (!idleTransforms.empty()) Pulse(Random::Pick(idleTransforms), 1.1f);
        // The doubled braces survive this format as "{0}", which is left for BabyKey: with
        // sequenceCount 1 it gets "walk_2_{0}_boring_01".
        PlaySound(BabyKey(fmt::format("walk_2_{{0}}_boring_0{}", sequenceCount)));
        SetSkeletonAnimation(sk, StageAni(fmt::format("boring_0{}", sequenceCount)), false, false,
                             Bind([this] { WalkData()->BabyIdleAni(sk); }));
        sequenceCount = sequenceCount == 1 ? 2 : 1;
    }));
    SetGuide(guide);
}

void Walk01Stage02::OnClickDonButtonSound(Node* button) {
    if (button->Child(0)->Get<Collider>()->Bounds().Contains(GetMouseWorldPosition())) {
        PlaySound("narr_babysitter_19_walk");
    }
}

void Walk01Stage02::OnClickDoneButton() {
    // This reaches just the things already on pegs; for those still growing, `finish` keeps the
    // touch from coming on later.
    SetTouch(false);
    finish = true;
    StopSequence();
    DelayCallback(kLeaveSeconds, Bind([] {
                      WalkData()->isPlayBabySound = false;
                      StageManager::Instance()->SetStageWithFade(WalkStages::Care,
                                                                 [] { WalkData()->isPlayBabySound = true; });
                  }));
}
