/*
 * Lowers the lamp, tugs its cord as a hint, and turns a proper pull into night. A press stops the
 * hint and draws the cord down. A release lets it spring back and then either restarts the hint or
 * starts the closing routine, which marks the story as seen and fades to the next scene.
 */
#include "play_room/intro/intro_body.h"

#include "framework/toolbox/ui_setter.h"
#include "module/screen_effect/screen_effect_manager.h"
#include "play_room/intro/intro_effects.h"
#include "play_room/intro/intro_stage01.h"
#include "shell/server/admob_controller.h"

using Vorla::Module::ScreenEffect::ScreenEffectManager;

namespace {

constexpr float kSwayDegrees = 3;
constexpr float kHintTug = -0.2f;
constexpr float kPulledY = -0.3f;
constexpr float kPullSeconds = 0.5f;

}  // namespace

void IntroBody::Begin() {
    PlaySound("object_appear");
    Tweens::MoveY(objParent, lowered->Position().y, 1).SetEase(Ease::InOutBack);
    Tweens::Rotate(curveObj, kSwayDegrees, 2).SetEase(curve).SetLoops(kForever);
    StartSequence();
}

void IntroBody::StartSequence() {
    SetGuide(SetTouchGuide("object_guide"));
}

Sequence IntroBody::SetTouchGuide(const std::string& soundId) {
    return NewGuide(this, soundId, kGuideDelay, kForever)
        .Append(Tweens::LocalMoveY(line, kHintTug, 1).SetRelative().SetEase(sequenceCurve));
}

void IntroBody::OnClick(Node* /*sender*/) {
    PlaySound("object_select");
    StopSequence();
    Tweens::LocalMoveY(line, kPulledY, kPullSeconds);
}

void IntroBody::OnRelease(Node* sender) {
    Tweens::LocalMoveY(line, 0, kPullSeconds);
    // The pull counts only if the finger is lifted inside the cord's collider; anywhere else the
    // hint starts again and the cord stays touchable.
    if (!sender->Get<Collider>()->Bounds().Contains(GetMouseWorldPosition())) return StartSequence();
    // Touch goes off before the routine starts, so that a second pull cannot run it twice.
    SetUserTouch(sender, false);
    StartRoutine(FallAsleep());
}

Routine IntroBody::FallAsleep() {
    PlaySound("narr_babysitter_04");
    PlaySound("intro_5_switch");
    EffectManager::Instance()->PlayEffect(IntroEffect::kNight, Vec2(0));
    for (SpriteRenderer* light : lights) Tweens::Fade(light, 1, 1);
    co_await After(2);

    PlaySound("intro_tumo_sleep");
    StopSound("intro_tumo_pacifier");
    SetSkeletonAnimation(sk, "sleep_02", true);
    co_await After(2);

    // Any value but 0 makes IntroStage01 show the skip button the next time the story is played.
    TendraGameData::Instance()->SetTutorial(IntroStage01::kSeenKey, 1);
    GoToNextScene();
}

void IntroBody::GoToNextScene() {
    // Skipping now would start a second scene change on top of this one.
    GetNode()->GetInParents<IntroStage01>()->skipButton->SetActive(false);
    AdmobController::HideBannerAds();
    ScreenEffectManager::Instance()->Extension()->FadeInWithBlack(
        [] {
            // Endless tweens such as the lamp's sway are killed before their scene is replaced;
            // the screen's fade is spared.
            Tweens::KillAllExcept(UISetter::kFadeAnim);
            Use<Scenes>().Load(TendraGameData::Lobby);
            AdmobController::HideBannerAds();
        },
        [] { ScreenEffectManager::Instance()->Extension()->FadeOut(); });
}
