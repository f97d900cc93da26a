/*
 * Shows the chosen baby's picture on the prop and, once it is placed, plays the pacifier animation
 * and then loops the one with closed eyes until the step ends.
 */
#include "activities/walk/walk03_paci.h"

namespace {

constexpr float kDozing = 2;

}  // namespace

void Walk03Paci::Begin() {
    first = true;
    renderer->sprite = sprites[TendraGameData::Instance()->ChosenBaby()];
    WalkData()->BabyIdleAni(Baby());
    BringIn(Bind([this] { PlaySound("narr_babysitter_23"); }));
}

void Walk03Paci::OnMissed() {
    PlaySound("object_put");
    DragStep::OnMissed();
}

void Walk03Paci::OnPlaced() {
    PlaySound("object_stick");
    obj->SetActive(false);
    Baby()->ClearTrack();
    PlaySound(BabyKey("walk_8_{0}_thumbsup"));
    Baby()->Play(StageAni("pacifier"), false, Bind([this] {
                     PlaySound(BabyKey("walk_8_{0}_pacifier"));
                     SetAnimation(Baby(), StageAni("closeeyes"), true);
                     // A loop has no end to wait for, so a timer of 2 seconds finishes the step.
                     DelayCallback(kDozing, Bind([this] { Done(); }));
                 }));
}
