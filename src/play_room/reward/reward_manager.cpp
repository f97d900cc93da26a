/*
 * Opens the reward room with its sounds, banner and greeting, then leaves the room as it is, shows
 * the final look at once, or plays the change into it. That change runs through callbacks: the
 * narration's starts the zoom and the white fade, and the fade's starts the Celebrate routine.
 * Eased moves share `isSet` and `block` with the touch handlers: SetMovePos puts the block up, and
 * Update takes it down when the move ends.
 */
#include "play_room/reward/reward_manager.h"

#include "framework/activity.h"
#include "module/native/firebase_manager.h"
#include "module/native/native_manager.h"
#include "module/sound/sound_manager.h"
#include "play_room/reward/baby_script.h"
#include "play_room/reward/reward_effects.h"
#include "shell/server/admob_controller.h"

using namespace Vorla::Module::Sound;
using namespace Vorla::Module::Native;

namespace {

/// An eased move ends with the first step that is shorter.
constexpr float kLastStep = 0.002f;
constexpr float kZoom = 2;
constexpr float kFadeSeconds = 2;
constexpr float kPartySeconds = 5;

}  // namespace

void RewardManager::Start() {
    SoundManager::Instance()->InitSoundSourceData(SoundSourceData::Load("reward"));
    FirebaseManager::Instance()->ContentsClick("stickerbook");
    PlaySoundNow("bgm_reward");
    Greet();

    AdmobController::ShowBannerAds();
    _bannerHeight =
        NativeManager::NativeBridge()->GetBannerHeight(cam->WorldBounds().Size().y / 2, Screen::Height());

    TendraGameData* data = TendraGameData::Instance();
    if (data->Points() != TendraGameData::MaxExp) return;
    if (data->RewardRoomChanged()) {
        SetBackground(kFinalLook);
        return;
    }
    block->SetActive(true);
    // Leaving fades the screen too, and one fade would cancel the other.
    backButton->SetActive(false);
    PlaySound("narr_babysitter_08", 0, Bind([this] {
                  TendraGameData::Instance()->ChangeRewardRoom();
                  ChangeBackground();
              }));
}

void RewardManager::Greet() {
    // With two or more unlocked, `babySound` stays false until the callback of the shared greeting
    // sets it.
    babySound = TendraGameData::Instance()->UnlockedCount() < 2;
    if (!babySound) PlaySound("reward_babys_joy", 0, Bind([this] { babySound = true; }));
}

void RewardManager::SetBackground(int index) {
    for (int look = 0; look < std::ssize(backgrounds); ++look) backgrounds[look]->SetActive(look == index);
}

void RewardManager::ChangeBackground() {
    block->SetActive(true);
    Tweens::Scale(background, kZoom, kFadeSeconds);
    FadeInWithWhite(kFadeSeconds, kFadeSeconds, Bind([this] {
                        // Celebrate puts the scale back to 1, which a zoom still running would
                        // overwrite.
                        Tweens::Kill(background);
                        StartRoutine(Celebrate());
                    }));
}

Routine RewardManager::Celebrate() {
    block->SetActive(false);
    backButton->SetActive(true);
    background->SetLocalScale(1);
    SetBackground(kFinalLook);
    for (BabyScript* baby : babys) baby->SetAnimation(true);
    PlaySound("reward_particle");
    EffectManager::Instance()->PlayEffect(RewardEffect::kParty, Vec2(0));

    co_await After(kPartySeconds);
    block->SetActive(false);
    EffectManager::Instance()->EmissionOff(RewardEffect::kParty);
    for (BabyScript* baby : babys) baby->AniStart();
}

void RewardManager::OnClickBackground() {
    if (!isSet) RoomCamera::OnClickBackground();
}

void RewardManager::OnReleaseBackground() {
    if (!isSet) RoomCamera::OnReleaseBackground();
}

void RewardManager::SetMovePos(float x, float share) {
    // A finger that is scrolling loses its hold: its release will be ignored, and the move would never begin.
    RoomCamera::OnReleaseBackground();
    Tweens::Kill(cam->GetNode());
    // With a RestDistance() of 5, say, an x of 9.6 becomes 5 and one of -9.6 becomes -5.
    RoomCamera::SetMovePos(std::clamp(x, -RestDistance(), RestDistance()), share);
    block->SetActive(true);
}

void RewardManager::Update() {
    if (FollowFinger() || !isSet) return;
    const float step = EaseTowardsTarget();
    const bool atEnd = ClampBackground();
    if (atEnd) CheckBackgroundPosition();
    // The step can have either sign, hence the absolute value. A step of 0.0015 ends the move and
    // one of 0.002 does not. At the room's edge a step of any length ends it, since the camera can
    // get no nearer and the block would otherwise stay up.
    if (!atEnd && std::abs(step) >= kLastStep) return;
    EndEasedMove();
    block->SetActive(false);
}
