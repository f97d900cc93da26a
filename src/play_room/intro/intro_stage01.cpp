#include "play_room/intro/intro_stage01.h"

namespace {

/// The mobile stays over the cot when its step is done.
constexpr int kMobileStep = 2;

}  // namespace

void IntroStage01::Begin() {
    CommonStage::Begin();
    SetSkipButton();
}

void IntroStage01::SetStep(int index) {
    step = index;
    for (int i = 0; i < std::ssize(objects); ++i) objects[i]->SetActive(i == step || i == kMobileStep);
}

void IntroStage01::SetSkipButton() {
    skipButton->SetActive(TendraGameData::Instance()->GetTutorial(kSeenKey) != 0);
}
