/*
 * Picks at most one tutorial as the room opens and leads it from phase to phase. `Choose` sets the
 * phase through `Enter`, the show and begin methods bring up the overlay and save the flag, and
 * the child's answer changes the phase before the matching event is raised. During the first two,
 * the baby is moved under an overlay node so that it is drawn with it.
 */
#include "play_room/lobby/lobby_tutorials.h"

#include "framework/activity.h"
#include "play_room/lobby/camera_move.h"
#include "play_room/lobby/drag_tutorial.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_cast.h"
#include "play_room/lobby/lobby_manager.h"
#include "play_room/lobby/lobby_orders.h"
#include "play_room/lobby/rewards.h"

namespace {

constexpr float kDragTutorialDelay = 3;
constexpr float kDragTutorialDelayAfterHearts = 4;

TendraGameData* Data() {
    return TendraGameData::Instance();
}

}  // namespace

// Needs at least one baby in the cast: `front` on an empty list is undefined.
LobbyBaby* LobbyTutorials::Pupil() const {
    return cast->babies.front();
}

// The flags are tested in teaching order, so the drag waits until the bubble has been shown, and
// the reward until both have.
void LobbyTutorials::Choose() {
    LobbyBaby* pupil = Pupil();
    if (Data()->GetTutorial(kBubbleShown) == 0) {
        Enter(EPhase::Bubble);
        SetUserTouch(pupil->Body(), false);
    } else if (Data()->GetTutorial(kDragShown) == 0) {
        Enter(EPhase::Drag);
        SetUserTouch(pupil->Body(), false);
        pupil->GetNode()->SetPosition(DragTutorial::kBabySpot);
        DelayCallback(1, cast->Bind(&LobbyCast::ShowWishes));
    } else {
        // Only the gift's flight starts the reward tutorial. With no point to show, nothing would end it; and
        // the first entry of a run shows the saved points as they are.
        const bool hasNewPoint = !LobbyManager::IsFirstEntry() && Data()->ShownPoints() < Data()->Points();
        Enter(hasNewPoint && IsRewardDue() ? EPhase::Reward : EPhase::None);
    }
}

void LobbyTutorials::Enter(EPhase phase) {
    _phase = phase;
    // The camera is released only by `None`, so phases must change through here; `DragSolved`
    // still holds it.
    camera->stands = phase != EPhase::None;
}

void LobbyTutorials::ShowBubble() {
    Pupil()->SetOrder(LobbyOrder::kBabyInBubbleTutorial);
    Pupil()->GetNode()->SetParent(bubbleOverlay);
    bubbleOverlay->SetActive(true);
    bubbleButton->SetActive(true);
    Data()->SetTutorial(kBubbleShown, 1);
}

void LobbyTutorials::OnClickBubble() {
    // Back to the cast before the overlay is switched off, or the baby would vanish with it.
    Pupil()->GetNode()->SetParent(cast->GetNode());
    Enter(EPhase::None);
    bubbleOverlay->SetActive(false);
    bubbleButton->SetActive(false);
    onBubbleAnswered.Invoke();
}

void LobbyTutorials::Dismiss() {
    // Rewinding gives the door back its size; a mere kill could leave it in mid-pulse.
    _guide.RewindAndKill();
    Data()->SetTutorial(kBubbleShown, 1);
    bubbleOverlay->SetActive(false);
    bubbleButton->SetActive(false);
}

void LobbyTutorials::BeginDrag() {
    Pupil()->SetOrder(LobbyOrder::kBabyInDragTutorial);
    // Its bubble comes over the dim with it, and would take the child elsewhere; the lesson ends in the
    // eating activity, so it never needs the bubble again.
    SetUserTouch(Pupil()->Bubble(), false);
    // With hearts still to be shown the lesson waits 4 seconds instead of 3; overlay and hand
    // share the delay.
    const float delay =
        Data()->ShownPoints() < Data()->Points() ? kDragTutorialDelayAfterHearts : kDragTutorialDelay;
    DelayCallback(delay, Bind([this] {
                      Pupil()->GetNode()->SetParent(dragOverlay);
                      dragOverlay->SetActive(true);
                      // Saved only once the overlay is up, so a room left during the delay still
                      // owes the lesson.
                      Data()->SetTutorial(kDragShown, 1);
                  }));
    dragTutorial->Begin(delay, Bind([this] {
                            Enter(EPhase::DragSolved);
                            onDragSolved.Invoke();
                        }));
}

bool LobbyTutorials::IsRewardDue() const {
    // An exact match: at 4 points this tutorial is no longer due.
    return Data()->Points() == Rewards::kGiftHeart && Data()->GetTutorial(kRewardShown) == 0;
}

void LobbyTutorials::ShowReward() {
    PlaySound("narr_babysitter_07");
    doorCircle->SetPosition(door->Position());
    doorOverlay->SetActive(true);
    _guide = NewGuide(this, "", kGuideDelay, kForever).Append(Pulse(door, 1.2f));
    doorButton->SetPosition(door->Position());
    doorButton->SetActive(true);
    Data()->SetTutorial(kRewardShown, 1);
}
