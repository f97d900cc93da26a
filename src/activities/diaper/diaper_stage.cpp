/*
 * Starts the common stage, then reports the chosen baby's activity to Firebase.
 */
#include "activities/diaper/diaper_stage.h"

#include "module/native/firebase_manager.h"

void DiaperStage::Begin() {
    CommonBabyStage::Begin();
    FirebaseManager::Instance()->ContentsClick(BabyKey("diaper_{0}"));
}
