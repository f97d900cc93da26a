/*
 * Runs the music box step: the table pulses as a hint while the box is held, and a drop on it
 * moves the box from the hand to the table, where it plays in a loop until a timer ends the step.
 */
#include "activities/sleep/sleep_orgel.h"

#include "activities/sleep/sleep.h"

namespace {

constexpr float kTablePulseScale = 1.05f;
constexpr float kTablePulseSeconds = 0.5f;
constexpr float kOnTableScale = 0.9f;
constexpr float kTableSquash = 0.9f;
constexpr float kTableSquashSeconds = 0.25f;
constexpr float kListenSeconds = 3;

}  // namespace

void SleepOrgel::Begin() {
    ChangeSkeletonSkin(box, TendraGameData::Instance()->GetBabyName());
    SetAnimation(box, "idle", true);
    SetSkeletonAnimation(Baby(), GetAniName("closeeyes"), true, false,
                         Bind([] { PlaySound(BabyKey("sleep_3_{0}_sleep")); }));
    BringIn();
}

void SleepOrgel::OnClick(Node* sender) {
    DragStep::OnClick(sender);
    Tweens::Scale(table, kTablePulseScale, kTablePulseSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopType::Yoyo);
}

void SleepOrgel::OnRelease(Node* sender) {
    // The pulse repeats forever and may stop at any size, so it is killed and the scale reset
    // before OnPlaced squashes the same table.
    Tweens::Kill(table.Get());
    SetScale(table, 1);
    DragStep::OnRelease(sender);
}

void SleepOrgel::OnPlaced() {
    PlaySound("object_stick");
    // From here the box belongs to the table's zone and no longer moves with the hand.
    obj->SetParent(target->GetNode(), false);
    obj->SetLocalPosition(Vec2(0));
    SetScale(obj, kOnTableScale);

    PlayEffect(SleepEffect::MusicNotes, obj->Position());
    PlaySound("bgm_music_box");
    SetAnimation(box, "orgel", true);
    ObjectCommonAnimationWave(table, kTableSquash, kTableSquashSeconds);
    ChangeSkeletonOrder(box, BedsideOrder::kBoxOnTable);
    DelayCallback(kListenSeconds, Bind(&SleepOrgel::Done));
}
