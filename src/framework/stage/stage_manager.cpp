/*
 * Switches an activity between its stages and takes it down at the end. Start picks the baby and
 * enters the first stage; after that the changes go through SetStage, directly or behind one of
 * the two fades. Complete earns the point and FinishGame leaves the scene, so an activity calls
 * the first and lets the finale play before the second.
 */
#include "framework/stage/stage_manager.h"

#include "framework/data/tendra_game_data.h"
#include "framework/stage/base_life_cycle.h"
#include "framework/toolbox/timing.h"
#include "framework/toolbox/ui_setter.h"
#include "framework/toolbox/util.h"
#include "module/native/firebase_manager.h"
#include "module/sound/sound_manager.h"
#include "shell/server/admob_controller.h"

using Vorla::Module::Sound::SoundManager;
using Vorla::Module::Sound::SoundSourceData;

namespace {

constexpr float kFadeInSeconds = 0.8f;
constexpr float kFadeBackSeconds = 1;
constexpr float kAdFadeInSeconds = 1;
constexpr float kSkippedHandDrop = 10;

void StopEffectsAndNarration() {
    SoundManager::Instance()->StopAllEffect();
    SoundManager::Instance()->StopAllNarr();
}

}  // namespace

void StageManager::Awake() {
    Singleton::Awake();
    // The sound table is loaded before the music is asked for by its key.
    SoundManager::Instance()->InitSoundSourceData(SoundSourceData::Load(soundSourceData));
    if (!bgmKey.empty()) TendraCommon::PlaySoundNow(bgmKey);
}

void StageManager::Start() {
    AdmobController::ShowBannerAds();
    // Chosen before SetStage, since a stage may dress its baby as soon as it starts.
    if (babyIndex >= 0) TendraGameData::Instance()->ChooseBaby(babyIndex);
    for (Node* node : stages) node->SetActive(false);
    SetStage(stage);
}

void StageManager::OnDestroy() {
    Singleton::OnDestroy();
    Tweens::KillAll();
    // During teardown the sound manager may be gone already, so it is asked for only while it
    // exists.
    if (SoundManager::Exist()) SoundManager::Instance()->StopAll();
}

void StageManager::SetStage(int index) {
    const auto exists = [this](int i) { return i >= 0 && i < std::ssize(stages); };
    if (!exists(index)) {
        Log::Error("index error! {0}   {1}", index, stages.size());
        return;
    }
    // The old stage goes off before the new one comes on, so setting the current index again
    // restarts that stage's node.
    if (exists(stage)) stages[stage]->SetActive(false);
    stages[index]->SetActive(true);
    stage = index;

    auto* started = stages[index]->Get<BaseLifeCycle>();
    // The callback is empty: a stage's own Done leads nowhere from here, and stages move on by
    // calling the manager.
    started->Init(0, {});
    const BaseLifeCycle* running = BaseLifeCycle::Running();
    // A stage with steps has announced one during Init. Otherwise the running one is null or
    // belongs to the stage just switched off, and the stage announces itself.
    if (!running || !running->IsActiveAndEnabled()) started->Announce();
}

void StageManager::SetStageWithFade(int index, Action atWhite) {
    TendraCommon::FadeInWithWhite(kFadeInSeconds, kFadeBackSeconds, Bind([this, index, atWhite] {
                                      atWhite();
                                      SetStage(index);
                                  }));
}

void StageManager::SetAdStageWithFade(int index, Action afterFade) {
    // The stage changes while the screen is still white, and only then does the white fade out.
    const Action change = Bind([this, index, afterFade] {
        SetStage(index);
        TendraCommon::JustFadeOutWhite(afterFade);
    });
    TendraCommon::FadeToColor(Color::White(), kAdFadeInSeconds, Bind([change] {
                                  Util::AfterInterstitial(change, [] {
                                      StopEffectsAndNarration();
                                      SoundManager::Instance()->StopAllUI();
                                  });
                              }));
}

void StageManager::SkipButton() {
    if (stage == std::ssize(stages) - 1) return;
    if (hand) hand->Child(0)->SetLocalY(hand->Child(0)->LocalPosition().y - kSkippedHandDrop);
    StopEffectsAndNarration();
    // Killed before the new fade is asked for, so that this reaches only what the old stage left
    // running.
    Tweens::KillAll();
    SetStageWithFade(stage + 1);
}

void StageManager::BackButton() {
    StopEffectsAndNarration();
    Tweens::KillAll();
}

Action StageManager::Complete() {
    TendraGameData::Instance()->EarnVisitPoint();
    return Bind(&StageManager::FinishGame);
}

void StageManager::Complete(float finaleSeconds) {
    // Complete() is evaluated right here, so the point is earned at once and only the leaving
    // waits.
    TendraCommon::DelayCallback(finaleSeconds, Complete());
}

void StageManager::FinishGame() {
    // A second call, such as a delayed one after the child has already left, stops here.
    if (std::exchange(_leaving, true)) return;
    StopEffectsAndNarration();
    FirebaseManager::Instance()->ContentsPlaytime();
    AdmobController::HideBannerAds();
    // The back key gets past the loading screen, and would start a second scene change on top of this one.
    if (backButton) backButton->SetActive(false);
    Util::AfterInterstitial(
        [] { UISetter::OnMoveToScene(TendraGameData::Lobby, ScreenData::ScreenEffectType::LoadingProgress); },
        [] { SoundManager::Instance()->StopAll(); });
}
