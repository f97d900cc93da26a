/*
 * Counts the visit for the chosen baby, and after each step change switches finished or waiting
 * props back on.
 */
#include "activities/sleep/sleep_stage01.h"

#include "module/native/firebase_manager.h"

void SleepStage01::Begin() {
    CommonBabyStage::Begin();
    FirebaseManager::Instance()->ContentsClick(BabyKey("sleep_{0}"));
}

void SleepStage01::SetStep(int index) {
    CommonBabyStage::SetStep(index);
    if (step >= kMusicBoxStep) objects.at(kBlanketStep)->SetActive(true);
    // At every step, so the table already stands there during the doll's turn.
    objects.at(kMusicBoxStep)->SetActive(true);
}
