/*
 * Plays a list of step nodes in order. SetGame shows one node and starts its step, whose Done
 * comes back through OnStepDone and either moves on or ends the stage. The baby stage keeps that
 * path and changes only how a step is shown and what its Init receives.
 */
#include "framework/stage/common_stage.h"

#include "engine/skeleton/skeleton.h"
#include "framework/data/tendra_game_data.h"
#include "framework/stage/stage_manager.h"
#include "framework/toolbox/animations.h"
#include "framework/toolbox/timing.h"

void CommonStage::Begin() {
    // Set before the first step starts, so that the step's Begin already finds the prefix.
    TendraCommon::SetAniName(aniName);
    SetGame(step);
}

void CommonStage::SetGame(int index) {
    SetStep(index);
    InitStep();
}

void CommonStage::SetStep(int index) {
    step = index;
    // An index past the end gives null, which leaves every listed node switched off.
    Node* current = step < std::ssize(objects) ? objects[step].Get() : nullptr;
    // The others first, so that a step listed twice is not switched off again through its other place.
    for (Node* object : objects) {
        if (object != current) object->SetActive(false);
    }
    if (current) current->SetActive(true);
}

void CommonStage::InitStep() {
    if (BaseLifeCycle* current = AnnounceStep()) current->Init(0, Bind(&CommonStage::OnStepDone));
}

BaseLifeCycle* CommonStage::AnnounceStep() {
    if (step >= std::ssize(objects)) return nullptr;
    auto* current = objects[step]->Get<BaseLifeCycle>();
    if (!current) Log::Fatal(objects[step]->Name() + " is no step");
    // Announced before Init, because a step may finish inside its Begin and start the next one.
    // Announcing afterwards would put the finished step back as the running one.
    current->Announce();
    return current;
}

void CommonStage::OnStepDone() {
    // With three steps, step 1 leads to step 2, and step 2 ends the stage.
    if (step + 1 < std::ssize(objects)) {
        SetGame(step + 1);
    } else {
        OnStageDone();
    }
}

void CommonStage::OnStageDone() {
    StageManager::Instance()->SetStageWithFade(stageIndex + 1);
}

void CommonBabyStage::SetStep(int index) {
    for (Node* object : objects) object->SetActive(false);
    CommonStage::SetStep(index);
}

void CommonBabyStage::InitStep() {
    ShowChosenBaby(baby);
    if (BaseLifeCycle* current = AnnounceStep()) current->Init(baby, Bind(&CommonBabyStage::OnStepDone));
}

void SelectBaby::InitBaby() {
    ShowChosenBaby(baby);
    baby->onEvent.Add(Bind([](const std::string& event) {
        if (event == "footstep") TendraCommon::PlaySound("hide_1_baby_footstep");
    }));
}

void ShowChosenBaby(Skeleton* baby) {
    const std::string name = TendraGameData::Instance()->GetBabyName();
    if (baby->Skin() != name) baby->SetSkin(name);
    baby->GetNode()->SetActive(true);
}
