#include "play_room/lobby/drag_tutorial.h"
#include "play_room/lobby/lobby_baby.h"
#include "play_room/lobby/lobby_manager.h"
#include "play_room/lobby/lobby_orders.h"
#include "play_room/lobby/rewards.h"

namespace {

constexpr int kEating = 0;
constexpr float kDragTutorialDelay = 3;
constexpr float kDragTutorialDelayAfterHearts = 4;

}  // namespace

void LobbyManager::ChooseTutorial() {
    LobbyBaby* pupil = baby.front();
    if (Data()->GetTutorial(kBubbleTutorialShown) == 0) {
        tutoIndex = ETutorial::Bubble;
        SetUserTouch(pupil->Body(), false);
    } else if (Data()->GetTutorial(kDragTutorialShown) == 0) {
        tutoIndex = ETutorial::Drag;
        SetUserTouch(pupil->Body(), false);
        pupil->GetNode()->SetPosition(DragTutorial::kBabySpot);
        DelayCallback(1, Bind(&LobbyManager::SetBabyTalk));
    } else {
        // Only the gift's flight starts the reward tutorial. With no point to show, nothing would end it; and
        // the first entry of a run shows the saved points as they are.
        const bool hasNewPoint = !IsFirstEntry() && Data()->ShownPoints() < Data()->Points();
        tutoIndex = hasNewPoint && IsRewardTutorialDue() ? ETutorial::Reward : ETutorial::None;
    }
}

void LobbyManager::ShowBubbleTutorial() {
    baby.front()->SetOrder(LobbyOrder::kBabyInBubbleTutorial);
    baby.front()->GetNode()->SetParent(tuto01);
    SetTuto01();
}

void LobbyManager::SetTuto01() {
    tuto01->SetActive(true);
    tuto01Button->SetActive(true);
    Data()->SetTutorial(kBubbleTutorialShown, 1);
}

void LobbyManager::OnClickTuto01() {
    baby.front()->GetNode()->SetParent(babyParent);
    tutoIndex = ETutorial::None;
    tuto01->SetActive(false);
    tuto01Button->SetActive(false);
    EnterWish(0);
}

void LobbyManager::BeginDragTutorial() {
    cam->GetNode()->SetX(DragTutorial::kCameraX);
    SetGauge(true);
    baby.front()->SetOrder(LobbyOrder::kBabyInDragTutorial);

    const float delay =
        Data()->ShownPoints() < Data()->Points() ? kDragTutorialDelayAfterHearts : kDragTutorialDelay;
    DelayCallback(delay, Bind([this] {
                      baby.front()->GetNode()->SetParent(tuto02);
                      SetTuto02();
                  }));
    dragTutorial->Begin(delay, Bind([this] {
                            tutoIndex = ETutorial::DragSolved;
                            baby.front()->EnterGame(kEating);
                        }));
}

void LobbyManager::SetTuto02() {
    tuto02->SetActive(true);
    Data()->SetTutorial(kDragTutorialShown, 1);
}

bool LobbyManager::IsRewardTutorialDue() const {
    return Data()->Points() == Rewards::kGiftHeart && Data()->GetTutorial(kRewardTutorialShown) == 0;
}

void LobbyManager::ShowRewardTutorial() {
    PlaySound("narr_babysitter_07");
    SetBlock(true);
    rewardCircle->SetPosition(rewardButton->Position());
    rewardTuto->SetActive(true);
    _sequence = SetTouchGuide(rewardButton, kGuideDelay, kForever);
    rewardTutoButton->SetPosition(rewardButton->Position());
    rewardTutoButton->SetActive(true);
    Data()->SetTutorial(kRewardTutorialShown, 1);
}

Sequence LobbyManager::SetTouchGuide(Node* node, float delay, int loop) {
    return NewGuide(this, "", delay, loop).Append(Pulse(node, 1.2f));
}
