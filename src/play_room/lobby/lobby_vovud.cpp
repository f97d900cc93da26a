/*
 * Runs the babysitter's own behaviour on top of the common dragging: she walks or laughs, sounds
 * only in view, and cuddles. `Cuddle` hides the baby and plays the matching animation, whose end
 * calls `EndCuddle` to show the baby again and send both walking.
 */
#include "play_room/lobby/lobby_vovud.h"

#include "framework/activity.h"
#include "play_room/lobby/lobby_baby.h"

namespace {

constexpr float kEarshot = 0.08f;
constexpr float kRight = 0;
constexpr float kLeft = 180;

}  // namespace

void LobbyVovud::PlayVovudSound(const std::string& key) const {
    if (IsInView(kEarshot)) PlaySound(key);
}

void LobbyVovud::SetAni() {
    StopMove();
    if (GetProbability(50)) {
        SetMove();
    } else {
        PlayVovudSound("contents_vovud_laugh");
        PlayThenWalk("laugh");
    }
}

void LobbyVovud::OnClick() {
    CommonCharDrag::OnClick();
    PlayVovudSound("object_select");
}

void LobbyVovud::OnDrag() {
    CommonCharDrag::OnDrag();
    PlayVovudSound("contents_vovud_float");
}

void LobbyVovud::OnRelease() {
    CommonCharDrag::OnRelease();
    onLetGo.Invoke();
}

void LobbyVovud::Land() {
    PlayVovudSound("contents_vovud_land");
    PlayLanding();
}

void LobbyVovud::Cuddle(LobbyBaby* baby, float roomEnd) {
    // A landing that was still to come would cut the cuddle short, and the baby would never be shown again.
    Interrupt();
    // The interrupted landing no longer brings her down, so she is set on the ground here.
    GetNode()->SetPosition(Ground());
    SetUserTouch(Body(), false);

    baby->Interrupt();
    baby->returnAni = false;
    baby->sk->ClearTrack();
    baby->GetNode()->SetActive(false);

    // The "rub" prefix is what `IsCuddling` looks for.
    sk->Play(fmt::format("rub_{}", TendraGameData::babyName.at(baby->babyIndex)), false,
             Bind([this, held = Ref(baby), roomEnd] { EndCuddle(held, roomEnd); }));
}

void LobbyVovud::EndCuddle(LobbyBaby* baby, float roomEnd) {
    baby->GetNode()->SetActive(true);
    // With `roomEnd` 14.5 and her at 14.8, the baby is put at 13.8 and both walk left. Away from
    // the ends they part in opposite directions.
    if (Position().x > roomEnd) {
        PutDown(baby, -1, kLeft, kLeft);
    } else if (Position().x < -roomEnd) {
        PutDown(baby, 1, kRight, kRight);
    } else if (GetProbability(50)) {
        PutDown(baby, 1, kRight, kLeft);
    } else {
        PutDown(baby, -1, kLeft, kRight);
    }
    SetUserTouch(Body(), true);
}

void LobbyVovud::PutDown(LobbyBaby* baby, float side, float babyAngle, float vovudAngle) {
    baby->GetNode()->SetPosition(Position() + Vec2(side, 0));
    baby->SetMove(babyAngle);
    SetMove(vovudAngle);
}
