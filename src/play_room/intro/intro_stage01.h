#pragma once

#include "framework/activity.h"

/// The story that leads into the play room: five small steps of care for the first baby.
class IntroStage01 : public CommonStage {
public:
    /// Set once the story has been played to its end.
    static constexpr const char* kSeenKey = "introSkip";
    /// Where a prop goes when its step is done with it.
    static constexpr float kOffStageX = 10;

    void SetStep(int index) override;
    /// Only a child who has seen the story can skip it.
    void SetSkipButton();

    Ref<Node> skipButton;

protected:
    void Begin() override;
};
