/*
 * Plays the opening on two timelines that run side by side: `Begin` starts the baby's crawl and
 * the `Cutscene` routine together, and neither waits for the other. Only the routine leads on to
 * the next stage.
 */
#include "activities/hide/hide_stage01.h"

#include "module/native/firebase_manager.h"

namespace {

constexpr float kBabyStopX = -2.05f;
constexpr float kBabyCrawlSeconds = 3;
constexpr float kBabySoundDelay = 0.25f;
constexpr float kVovudEntrance = 2.5f;
constexpr float kVovudStopX = 3.25f;
constexpr float kVovudWalkSeconds = 1;
/// How long Vovud counts before the chase.
constexpr float kCountingSeconds = 2.5f;

}  // namespace

void HideStage01::Begin() {
    FirebaseManager::Instance()->ContentsClick(BabyKey("hide_{0}"));
    ShowChosenBaby(baby);
    SetAnimation(baby, "01_cutscene/idle_01", true);
    PlaySound(BabyKey("hide_0_{0}_cut"), kBabySoundDelay);
    Tweens::MoveX(baby->GetNode(), kBabyStopX, kBabyCrawlSeconds).OnComplete(Bind([this] {
        SetSkeletonAnimation(baby, "01_cutscene/idle_02-01_cutscene/idle_03", true);
    }));
    // The routine takes 2.5 + 1 + 2.5 = 6 seconds before the fade. The baby stops after 3, when
    // Vovud is halfway through her walk.
    StartRoutine(Cutscene());
}

Routine HideStage01::Cutscene() {
    co_await After(kVovudEntrance);
    PlaySound("hide_0_vovud_cut");
    SetAnimation(mom, "01_cutscene/idle_01", true);
    co_await Tweens::MoveX(mom->GetNode(), kVovudStopX, kVovudWalkSeconds);
    SetAnimation(mom, "01_cutscene/idle_02", true);
    co_await After(kCountingSeconds);
    StageManager::Instance()->SetStageWithFade(HideStages::kChase);
}
