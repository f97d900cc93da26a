#include "activities/diaper/diaper_stage.h"

#include "module/native/firebase_manager.h"

void DiaperStage::Init(int index, Action done) {
    CommonBabyStage::Init(index, std::move(done));
    FirebaseManager::Instance()->ContentsClick(BabyKey("diaper_{0}"));
}
