/*
 * Turns the trigger's puddle contacts into the splash, its sound and calls to the stage. A press
 * silences the splash but leaves `inWater` alone, so that a release can bring it back if the baby
 * is still in a puddle; leaving one during the hold clears the flag.
 */
#include "activities/hide/hide_baby.h"

#include "activities/hide/hide_stage02.h"

namespace {

constexpr const char* kPuddle = "water";

}  // namespace

void HideBaby::Awake() {
    auto* trigger = GetNode()->Get<BoxCollider>();
    trigger->onTriggerEnter.Add(Bind(&HideBaby::Enter));
    trigger->onTriggerExit.Add(Bind(&HideBaby::Exit));
}

void HideBaby::Enter(Node* other) {
    if (other->Name() != kPuddle) return;
    inWater = true;
    SetWaterEffect(true);
    stage->InWater();
}

void HideBaby::Exit(Node* other) {
    if (other->Name() != kPuddle) return;
    inWater = false;
    SetWaterEffect(false);
    stage->OutWater();
}

void HideBaby::OnClick() {
    SetWaterEffect(false);
}

void HideBaby::OnRelease() {
    if (inWater) SetWaterEffect(true);
}

void HideBaby::SetWaterEffect(bool value) {
    if (value) {
        TendraCommon::PlaySound("hide_1_water_splah");
    } else {
        TendraCommon::StopSound("hide_1_water_splah");
    }
    waterEff->SetActive(value);
}
