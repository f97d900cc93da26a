/*
 * Shows each reward object as absent, boxed or opened, from two bits per object in the saved data.
 * `Start` loads the bits, sets the room up from them and sends the camera to the newest reward. A
 * tap on a box moves its object on to opened, saves that, and leaves the show to `Unwrap`.
 */
#include "play_room/reward/object_manager.h"

#include "framework/activity.h"
#include "play_room/lobby/rewards.h"
#include "play_room/reward/reward_effects.h"
#include "play_room/reward/reward_manager.h"

namespace {

constexpr float kFocusDelay = 0.8f;
constexpr float kFocusShare = 0.03f;
constexpr float kTapShare = 0.1f;

// Seconds after the tap on a box.
constexpr float kToyAppears = 1;
constexpr float kBurst = 1.2f;
constexpr float kSparkleEnds = 2.5f;

constexpr float kSpringScale = 1.4f;
constexpr float kSpringSeconds = 0.25f;

bool IsBoxed(int index) {
    // The shift binds tighter than `&`: a value of 5 has the bits of objects 0 and 2 set.
    return (TendraGameData::Instance()->RewardObjects() >> index & 1) != 0;
}

/// The bits of the opened objects follow those of the boxes.
bool IsOpened(int index) {
    // Boxes take bits 0 to `kMaxRewardCount`. Were that 9, object 2 would have its opened bit at
    // 12.
    return IsBoxed(TendraGameData::kMaxRewardCount + 1 + index);
}

}  // namespace

void ObjectManager::Start() {
    // Comes first, because `InitObjects` reads the loaded bits.
    TendraGameData::Instance()->LoadRewardObjects();
    StartRoutine(FocusNewest());
    InitObjects();
}

Routine ObjectManager::FocusNewest() {
    const int code = TendraGameData::Instance()->GetTutorial(Rewards::kNewestKey);
    if (code <= 0) co_return;
    co_await After(kFocusDelay);
    // A code past the end of `objects` moves no camera, but the flag is cleared all the same, so
    // it is not tried again on the next entry.
    if (code < std::ssize(objects)) manager->SetMovePos(objects[code].root->Position().x, kFocusShare);
    TendraGameData::Instance()->SetTutorial(Rewards::kNewestKey, 0);
}

void ObjectManager::InitObjects() {
    TendraGameData* data = TendraGameData::Instance();
    const int earned = data->RewardCount();
    for (int index = 0; index < std::ssize(objects); ++index) {
        const RewardObject& object = objects[index];
        if (IsOpened(index)) {
            object.spot->SetActive(true);
            object.opened->SetActive(true);
            continue;
        }
        // With 3 earned, objects 0 to 3 that have no box yet get one now. The bit is then read
        // again below, so a new box shows at once.
        if (index <= earned && !IsBoxed(index)) data->UpgradeRewardObject(index);
        if (!IsBoxed(index)) continue;
        object.spot->SetActive(true);
        object.box->GetNode()->SetActive(true);
        PlaySound("reward_gift_guide");
        SetEffect(index, true);
        SetSkeletonAnimation(object.box, "land-idle", true);
    }
}

void ObjectManager::SetEffect(int index, bool value) {
    SetParticleEmission(objects.at(index).sparkle, value);
}

void ObjectManager::OnClickBox(int index) {
    if (manager->isSet) return;
    const RewardObject& object = objects.at(index);
    manager->SetMovePos(object.root->Position().x, kTapShare);
    TendraGameData::Instance()->UpgradeRewardObject(index);
    // Saved before the animation starts, so leaving halfway through still finds the object opened.
    TendraGameData::Instance()->SaveRewardObjects();
    // A second tap would upgrade the object again.
    object.box->GetNode()->Get<UserInput>()->SetEnabled(false);
    StartRoutine(Unwrap(index));
}

Routine ObjectManager::Unwrap(int index) {
    // The reference is held across the waits, so `objects` must not be resized while this runs.
    const RewardObject& object = objects.at(index);
    PlaySound("reward_gift_appear");
    object.box->Play("pop");

    co_await After(kToyAppears);
    object.box->GetNode()->SetActive(false);
    object.opened->SetActive(true);
    object.toy->sk->Play("idle", true);
    Node* body = object.toy->Body();
    // The toy springs from 0 to 1.4 and settles at 1, a quarter of a second each way.
    body->SetLocalScale(0);
    Tweens::Scale(body, kSpringScale, kSpringSeconds).SetEase(Ease::Linear).OnComplete(Bind([this, index] {
        Tweens::Scale(objects[index].toy->Body(), 1, kSpringSeconds);
    }));

    co_await After(kBurst - kToyAppears);
    EffectManager::Instance()->PlayEffect(RewardEffect::kUnwrap, object.root->Position());

    co_await After(kSparkleEnds - kBurst);
    SetEffect(index, false);
}
