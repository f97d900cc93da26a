/*
 * Plays the intro: the chosen baby crawls in at a steady pace, changes to its idle animation with
 * two sounds, and two seconds later the next stage fades in.
 */
#include "activities/train/train_stage01.h"

#include "module/native/firebase_manager.h"

namespace {

constexpr float kCrawlFromX = -6.3f;
constexpr float kCrawlSeconds = 2;
constexpr float kSecondsToDecorating = 2;
constexpr int kDecoratingStage = 1;

}  // namespace

void TrainStage01::Begin() {
    FirebaseManager::Instance()->ContentsClick(BabyKey("train_{0}"));
    ShowChosenBaby(sk);
    // Joined before the crawl starts, so that its first footstep can be heard.
    sk->onEvent.Add(Bind(&TrainStage01::HandleEvent));
    SetAnimation(sk, "crawl", true);
    sk->GetNode()->SetLocalX(kCrawlFromX);
    Tweens::LocalMoveX(sk->GetNode(), 0, kCrawlSeconds).SetEase(Ease::Linear).OnComplete(Bind([this] {
        SetAnimation(sk, "idle", true);
        PlaySound(BabyKey("train_0_{0}_cut"));
        PlaySound("train_0_alarm");
        DelayCallback(kSecondsToDecorating,
                      Bind([] { StageManager::Instance()->SetStageWithFade(kDecoratingStage); }));
    }));
}

void TrainStage01::HandleEvent(const std::string& event) {
    if (event == "footstep") PlaySound("train_0_footstep");
}
