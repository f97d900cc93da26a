/*
 * Replaces the drag with a single touch: OnClick goes straight on to OnPlaced, and Play then flies
 * the rattle to two spots in turn, shakes it at each, and ends with a laugh and the rattle's exit.
 */
#include "play_room/intro/intro_rattle.h"

#include "play_room/intro/intro_effects.h"
#include "play_room/intro/intro_stage01.h"

namespace {

constexpr float kMoveSeconds = 0.5f;
constexpr float kSecondTilt = -30;
constexpr Vec2 kBellOffset{0, 1};

}  // namespace

void IntroRattle::Begin() {
    BringIn();
}

void IntroRattle::OnClick(Node* sender) {
    DragStep::OnClick(sender);
    // With touch off, further taps cannot start a second Play beside the first.
    SetUserTouch(obj, false);
    OnPlaced();
}

Routine IntroRattle::Play() {
    co_await MoveObject(obj, pos[0]->Position(), kMoveSeconds);
    StopSound("intro_tumo_cry");
    PlaySound("intro_tumo_twinkle");
    SetAnimation(sk, "twinkle", true);
    co_await Shake();

    Tweens::Rotate(obj, kSecondTilt, kMoveSeconds);
    co_await MoveObject(obj, pos[1]->Position(), kMoveSeconds);
    co_await Shake();
    co_await After(0.5f);

    PlaySound("intro_tumo_laugh");
    EffectManager::Instance()->PlayEffect(IntroEffect::kLaugh, target->GetNode()->Position());
    SetAnimation(sk, "laugh", true);
    co_await GoToOutSide(obj, Side::Right, IntroStage01::kOffStageX);
    Done();
}

Routine IntroRattle::Shake() {
    PlaySound("intro_2_toy_bell");
    EffectManager::Instance()->PlayEffect(IntroEffect::kBell, obj->Position() + kBellOffset);
    // Waiting for the animation's end keeps Play from moving the rattle on in mid-shake.
    const Signal shaken;
    SetSkeletonAnimation(obj->Get<Skeleton>(), "toy", false, false, shaken);
    co_await shaken;
}
