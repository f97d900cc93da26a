#include "play_room/lobby/camera_move.h"
#include "play_room/lobby/drag_tutorial.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_cast.h"
#include "play_room/lobby/lobby_manager.h"
#include "play_room/lobby/lobby_orders.h"
#include "play_room/lobby/rewards.h"

namespace {

constexpr int kEating = 0;
constexpr float kDragTutorialDelay = 3;
constexpr float kDragTutorialDelayAfterHearts = 4;

}  // namespace

LobbyBaby* LobbyManager::Pupil() const {
    return cast->babies.front();
}

void LobbyManager::ChooseTutorial() {
    LobbyBaby* pupil = Pupil();
    if (Data()->GetTutorial(kBubbleTutorialShown) == 0) {
        SetTutorial(ETutorial::Bubble);
        SetUserTouch(pupil->Body(), false);
    } else if (Data()->GetTutorial(kDragTutorialShown) == 0) {
        SetTutorial(ETutorial::Drag);
        SetUserTouch(pupil->Body(), false);
        pupil->GetNode()->SetPosition(DragTutorial::kBabySpot);
        DelayCallback(1, cast->Bind(&LobbyCast::ShowWishes));
    } else {
        // Only the gift's flight starts the reward tutorial. With no point to show, nothing would end it.
        const bool hasNewPoint = Data()->lobbyExp < Data()->saveExp;
        SetTutorial(hasNewPoint && IsRewardTutorialDue() ? ETutorial::Reward : ETutorial::None);
    }
}

void LobbyManager::SetTutorial(ETutorial tutorial) {
    _tutorial = tutorial;
    camMove->stands = tutorial != ETutorial::None;
}

void LobbyManager::ShowBubbleTutorial() {
    Pupil()->SetOrder(LobbyOrder::kBabyInBubbleTutorial);
    Pupil()->GetNode()->SetParent(tuto01);
    SetTuto01();
}

void LobbyManager::SetTuto01() {
    tuto01->SetActive(true);
    tuto01Button->SetActive(true);
    Data()->SetTutorial(kBubbleTutorialShown, 1);
}

void LobbyManager::OnClickTuto01() {
    Pupil()->GetNode()->SetParent(cast->GetNode());
    SetTutorial(ETutorial::None);
    tuto01->SetActive(false);
    tuto01Button->SetActive(false);
    EnterWish(0);
}

void LobbyManager::BeginDragTutorial() {
    cam->GetNode()->SetX(DragTutorial::kCameraX);
    SetGauge(true);
    Pupil()->SetOrder(LobbyOrder::kBabyInDragTutorial);

    const float delay =
        Data()->lobbyExp < Data()->saveExp ? kDragTutorialDelayAfterHearts : kDragTutorialDelay;
    DelayCallback(delay, Bind([this] {
                      Pupil()->GetNode()->SetParent(tuto02);
                      SetTuto02();
                  }));
    dragTutorial->Begin(delay, Bind([this] {
                            SetTutorial(ETutorial::DragSolved);
                            HopInto(Pupil(), kEating);
                        }));
}

void LobbyManager::SetTuto02() {
    tuto02->SetActive(true);
    Data()->SetTutorial(kDragTutorialShown, 1);
}

bool LobbyManager::IsRewardTutorialDue() const {
    return Data()->saveExp == Rewards::kGiftHeart && Data()->GetTutorial(kRewardTutorialShown) == 0;
}

void LobbyManager::ShowRewardTutorial() {
    PlaySound("narr_babysitter_07");
    SetBlock(true);
    rewardCircle->SetPosition(rewardButton->Position());
    rewardTuto->SetActive(true);
    _sequence = NewGuide(this, "", kGuideDelay, kForever).Append(Pulse(rewardButton, 1.2f));
    rewardTutoButton->SetPosition(rewardButton->Position());
    rewardTutoButton->SetActive(true);
    Data()->SetTutorial(kRewardTutorialShown, 1);
}
