#include "activities/sleep/sleep_stage01.h"

#include "module/native/firebase_manager.h"

namespace {

constexpr float kSleepSeconds = 2;

}  // namespace

void SleepStage01::Begin() {
    CommonBabyStage::Begin();
    FirebaseManager::Instance()->ContentsClick(BabyKey("sleep_{0}"));
}

void SleepStage01::SetStep(int index) {
    CommonBabyStage::SetStep(index);
    if (step >= kMusicBoxStep) objects.at(kBlanketStep)->SetActive(true);
    objects.at(kMusicBoxStep)->SetActive(true);
}

// Until the night sky is built, the baby's sleep ends the visit.
void SleepStage01::OnStageDone() {
    if (stageIndex + 1 < std::ssize(StageManager::Instance()->stages)) {
        CommonBabyStage::OnStageDone();
    } else {
        StageManager::Instance()->Complete(kSleepSeconds);
    }
}
