/*
 * Runs the packing game: the bubble asks for a thing, the child drags it to the bag, and the baby
 * cheers or rejects it. InitStep shuffles things and questions, then brings in the bag. After that
 * a release leads either through Landed to the next question or through ReturnObject back to the
 * thing's place. Touches are off between a release and the end of its outcome, and `isMove` marks
 * the time from a good drop until the cheer is over.
 */
#include "activities/walk/walk01_stage01.h"

#include "module/native/firebase_manager.h"

namespace {

constexpr float kBagDelay = 1;
constexpr float kBagLift = -0.386f;
constexpr float kTalkSeconds = 0.5f;
constexpr float kTalkPulse = 1.2f;
constexpr float kHeldScale = 1.2f;
constexpr float kReturnSeconds = 0.3f;
constexpr float kWobbleSeconds = 0.8f;
constexpr float kWobbleDegrees = -4;
constexpr float kPackedScale = 0.5f;
constexpr float kCheerSeconds = 2;

}  // namespace

void Walk01Stage01::Begin() {
    CommonStage::Begin();
    FirebaseManager::Instance()->ContentsClick(BabyKey("walk_{0}"));
}

void Walk01Stage01::InitStep() {
    ShowChosenBaby(sk);
    randArr.Init(static_cast<int>(posParent->ChildCount()));
    for (int i = 0; i < objectParent->ChildCount(); ++i) {
        // The holder moves, not the thing in it, so the thing's home stays at local zero. If
        // index[2] is 5, thing 2 goes to place 5.
        objectParent->Child(i)->SetPosition(posParent->Child(randArr.index[i])->Position());
    }
    randAnswer.Init(static_cast<int>(objectSprite.size()));
    count = 0;
    isMove = false;

    PlaySound("narr_babysitter_20");
    WalkData()->BabyIdleAni(sk);
    // Touches stay off because the bag is not there yet. This bubble finishes after 0.5 seconds,
    // well before the bag opens at about 2 (1 of delay, 1 of sliding), so its `false` cannot undo
    // the `true` set there.
    SetTalk(randAnswer.index[0], false);
    DelayCallback(kBagDelay, Bind([this] {
                      bag->MovePos(true, Bind([this] {
                                       bag->OpenBag(Bind([this] {
                                           SetObjectTouch(true);
                                           StartSequence();
                                       }));
                                   }),
                                   1, kBagLift);
                  }));
}

void Walk01Stage01::SetTalk(int number, bool touchAfter) {
    talkSprite->sprite = objectSprite[number];
    PlaySound("walk_1_tool_appear");
    // The pulse loops forever, so it has to be killed before another scale tween takes over the
    // bubble.
    Tweens::Kill(talk);
    Tweens::Scale(talk, 1, kTalkSeconds).SetEase(Ease::Linear).OnComplete(Bind([this, touchAfter] {
        SetObjectTouch(touchAfter);
        Tweens::Scale(talk, 1.1f, kTalkPulse).SetLoops(kForever, LoopType::Yoyo);
    }));
}

void Walk01Stage01::HideTalk() {
    Tweens::Kill(talk);
    Tweens::Scale(talk, 0, kTalkSeconds).SetEase(Ease::Linear);
}

void Walk01Stage01::SetObjectTouch(bool on) const {
    for (Node* holder : objectParent->Children()) SetUserTouch(holder->Child(0), on);
}

// The pulse finds the asked thing when it fires, and stops once the bag is full.
void Walk01Stage01::StartSequence() {
    Sequence guide = NewGuide(this, "", kGuideDelay, kForever);
    guide.AppendCallback(Bind([this] {
        if (Asked() < 0) return;
        PlaySound(kGuideSound);
        Pulse(objectParent->Child(Asked()), 1.1f);
    }));
    SetGuide(guide);
}

void Walk01Stage01::OnClick(Node* item) {
    PlaySound("object_select");
    StopSequence();
    SetScale(item, kHeldScale);
    SetOrder(item, WalkOrder::kHeld);
}

void Walk01Stage01::OnRelease(Node* item) {
    // Covers all things, not just this one. ReturnObject switches touches back on once the thing
    // has settled; after a good drop, SetTalk does so when the next bubble has grown. After the
    // last thing they stay off.
    SetObjectTouch(false);
    if (count >= kToPack) return;
    StartSequence();
    SetScale(item, 1);
    // A thing let go while another is still being packed goes back too, even if it is the right
    // one.
    if (isMove || NumberInName(item) != Asked() || !DroppedIn(item, collider)) {
        ReturnObject(item);
        return;
    }
    isMove = true;
    // Counted at the drop rather than on landing, so the check in Landed already includes this
    // thing.
    ++count;
    HideTalk();
    PlaySound("object_put_in_01");
    bag->MoveToTrash(item, WalkOrder::kInBag, kPackedScale, Bind([this, item = Ref(item)] { Landed(item); }));
}

void Walk01Stage01::Landed(Node* item) {
    item->SetActive(false);
    PlayEffect(WalkEffect::Packed, bag->GetBagTransform()->Position());
    sk->ClearTrack();
    StopSound(BabyKey("walk_{0}_idle"));
    PlaySound(BabyKey("walk_1_{0}_joy"));
    sk->Play(StageAni("joy"), false, Bind([this] {
                 if (count < kToPack) {
                     SetTalk(Asked(), true);
                     isMove = false;
                     WalkData()->BabyIdleAni(sk);
                     return;
                 }
                 // OnRelease restarted the guide even for the last thing, so it is stopped here.
                 StopSequence();
                 bag->CloseBag();
                 PlayEffect(WalkEffect::BagFull);
                 SetAnimation(sk, StageAni("joy"), true);
                 PlaySound("walk_1_tumo_exited");
                 DelayCallback(kCheerSeconds, Bind([this] {
                                   // A time of 0 puts the bag at its hidden place without a slide.
                                   StageManager::Instance()->SetStageWithFade(
                                       WalkStages::Dressing, Bind([this] { bag->MovePos(false, {}, 0); }));
                               }));
             }));
}

void Walk01Stage01::ReturnObject(Node* item) {
    // While another thing is being packed, the baby's animation belongs to Landed, whose callback
    // leads on to the next question, so no rejection is played over it.
    if (!isMove) {
        StopSound(BabyKey("walk_{0}_idle"));
        PlaySound(BabyKey("walk_1_{0}_reject"));
        sk->Play(StageAni("reject"), false, Bind([this] { WalkData()->BabyIdleAni(sk); }));
    }
    const Action settle = Bind([this, item = Ref(item)] {
        SetObjectTouch(true);
        SetOrder(item, WalkOrder::kResting);
    });
    const auto slideBack = [item = Ref(item), settle] {
        DoLocalMoveHorizontal(item, Vec2(0), kReturnSeconds, settle);
    };
    // The asked thing merely missed its chance and slides straight home in 0.3 seconds. Any other
    // wobbles for 0.8 first, wherever it was dropped, so touches return after about 1.1.
    if (NumberInName(item) == Asked()) {
        PlaySound("object_put");
        slideBack();
        return;
    }
    PlaySound("object_put02");
    Tweens::Rotate(item, kWobbleDegrees, kWobbleSeconds).SetEase(curve).OnComplete(item->Bind(slideBack));
}
