/*
 * Plays a drag step in two parts, with the differences between snack and water supplied by Kind
 * and small overrides. In the first part the prop is dragged to the baby; OnPlaced hides it and
 * starts Bite, which chains itself through animation callbacks. In the second part babyTouch takes
 * over the input: the same obj, now the leftover, follows the pointer until OnReleaseBaby finds it
 * over the bag or sends it back. The state flag tells which part is running and is cleared in
 * OnPlaced.
 */
#include "activities/walk/walk03_feeding.h"

namespace {

constexpr float kEatingPace = 0.75f;
constexpr Vec2 kCrumbs{0, 1.4f};
constexpr Vec2 kFull{0, 3};
constexpr float kInBagScale = 0.3f;
constexpr float kBackToHandSeconds = 0.3f;
constexpr float kInHandScale = 0.5f;
constexpr float kBagStays = 1;

}  // namespace

// The guide shows the holder until the prop is given, and then the bag.
void Walk03Feeding::StartSequence() {
    GuideTo(state ? parent.Get() : bag->GetBagTransform()->Child(0));
}

void Walk03Feeding::OnPlaced() {
    state = false;
    PlaySound("object_stick");
    obj->SetActive(false);
    _picture = obj->Get<SpriteRenderer>();
    // The picture is swapped while obj is hidden, so OnClickBaby later shows the leftover and not
    // the full prop.
    _picture->sprite = Sprite::Find(Kind().leftoverPicture);
    Baby()->ClearTrack();
    SetSkeletonSlot(Baby(), Kind().slot, Kind().slot);
    PlaySound(BabyKey(Kind().sound));
    Baby()->SetTimeScale(kEatingPace);
    Bite(Kind().times);
}

// Each call plays one animation, whose callback calls again with one less: the snack runs 3, 2, 1
// and the water 2, 1. The call with 0 restores the speed and brings the bag.
void Walk03Feeding::Bite(int left) {
    if (left == 0) {
        Baby()->SetTimeScale(1);
        AfterMeal();
        SetSkeletonSlot(Baby(), Kind().slot, Kind().leftover);
        SetSkeletonAnimation(Baby(), StageAni("hand"), true);
        bag->MovePos(true, Bind([this] {
                         OpenTheBag(Bind([this] {
                             GuideOnce(ObjectTouchGuideWaitScaleWaveOneTime(
                                 bag->GetBagTransform()->Child(0), kGuideSound, false, 4, {},
                                 Bind(&Walk03Feeding::ListenToTheBaby)));
                         }));
                     }));
        return;
    }
    PlayEffect(WalkEffect::Crumbs, Baby()->GetNode()->Position() + kCrumbs);
    Baby()->Play(StageAni(Kind().animation), false, Bind([this, left] { Bite(left - 1); }));
}

void Walk03Feeding::ListenToTheBaby() {
    StartSequence();
    babyTouch->SetEnabled(true);
    // The listeners stay through a miss, which merely switches babyTouch off and on; Landed
    // removes them.
    babyTouch->onPress.Add(Bind(&Walk03Feeding::OnClickBaby));
    babyTouch->onRelease.Add(Bind(&Walk03Feeding::OnReleaseBaby));
    babyTouch->onDrag.Add(Bind(&Walk03Feeding::OnDragBaby));
}

void Walk03Feeding::OnClickBaby(UserInput* /*sender*/) {
    StopSequence();
    obj->SetActive(true);
    SetScale(obj, 1);
    // Held by its middle, as a thing is that the child picks up.
    _grip = obj->Get<UserInput>()->TouchCollider()->Bounds().Center() - obj->Position();
    // If the collider's middle lies 0.5 above the position, the position goes 0.5 below the
    // pointer, which puts the middle under it.
    obj->SetPosition(GetMouseWorldPosition() - _grip);
    PlaySound("object_select");
    SetSkeletonSlot(Baby(), Kind().slot, "");
}

void Walk03Feeding::OnDragBaby(UserInput* /*sender*/) {
    obj->Get<UserInput>()->Move(GetMouseWorldPosition() - _grip);
}

void Walk03Feeding::OnReleaseBaby(UserInput* /*sender*/) {
    // Off before either outcome, so the leftover cannot be taken while it flies to the bag or back
    // to the hand.
    babyTouch->SetEnabled(false);
    if (bag->Holds(obj)) {
        WalkData()->BabyIdleAni(Baby());
        PlaySound("object_put_in_01");
        bag->MoveToTrash(obj, WalkOrder::kInBag, kInBagScale, Bind(&Walk03Feeding::Landed));
        return;
    }
    MissTheBag();
    Tweens::Scale(obj, kInHandScale, kBackToHandSeconds).SetEase(Ease::Linear);
    // Bone and slot share a name, so the slot's name also gives the place to return to. On arrival
    // obj gives way to the attachment that OnClickBaby had cleared.
    DoMoveHorizontal(obj, Baby()->BonePosition(Kind().slot), kBackToHandSeconds, Bind([this] {
                         StartSequence();
                         babyTouch->SetEnabled(true);
                         obj->SetActive(false);
                         SetSkeletonSlot(Baby(), Kind().slot, Kind().leftover);
                     }));
}

void Walk03Feeding::Landed() {
    obj->SetActive(false);
    PlayEffect(WalkEffect::Packed, bag->GetBagTransform()->Position());
    DelayCallback(kBagStays, Bind([this] {
                      bag->MovePos(false, Bind([this] {
                                       babyTouch->RemoveAllListeners();
                                       Done();
                                   }));
                  }));
}

// The snack

const Walk03Feeding::Recipe& Walk03Snack::Kind() const {
    static const Recipe snack{"snack", "wrapper", "walk/park/wrapper", "walk_3_{0}_snack", "eat", 3};
    return snack;
}

void Walk03Snack::Begin() {
    SetScale(bag->GetBagTransform(), 1.2f);
    WalkData()->BabyIdleAni(Baby());
    const std::array<std::string, 2>& worn = WalkData()->babyClothes;
    // The second entry is a skin and the first a hat; an empty one is skipped.
    if (!worn[1].empty()) ChangeSkeletonSkin(Baby(), worn[1]);
    WalkData()->HideMarks(Baby());
    WalkData()->PlayButterfly();
    if (!worn[0].empty()) WalkData()->PutOnHat(Baby(), "hat", worn[0]);
    // BringIn hangs on the callback of the first narration, which also starts the second.
    PlaySound("narr_babysitter_22_edit", 0, Bind([this] {
                  PlaySound("narr_babysitter_16_edit");
                  BringIn();
              }));
}

void Walk03Snack::OnMissed() {
    PlaySound("object_put");
    DragStep::OnMissed();
}

void Walk03Snack::AfterMeal() {
    PlayEffect(WalkEffect::Full, Baby()->GetNode()->Position() + kFull);
}

// The water

const Walk03Feeding::Recipe& Walk03Water::Kind() const {
    static const Recipe water{"bottle", "bottle", "walk/park/bottle", "walk_3_{0}_drink", "water", 2};
    return water;
}

void Walk03Water::AfterMeal() {
    PlaySound(BabyKey("walk_3_{0}_hand"));
}
