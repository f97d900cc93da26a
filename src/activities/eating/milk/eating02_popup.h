#pragma once

#include "activities/eating/eating.h"

/// Three shakes of the bottle, in a close-up, turn water and powder into milk. Then the feeding begins.
class Eating02Popup : public BaseLifeCycle, public UserInputInterface {
public:
    void Begin() override;
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* /*sender*/) override { StartSequence(); }
    void HandleEvent(const std::string& event);

    void StartSequence() override;
    void StopSequence() override;
    /// Shows the hand after `delay`.
    Sequence SetTouchGuide(float delay);

    Ref<CommonPopup> popup;
    /// The bottle in the close-up; its node takes the touches.
    Ref<Skeleton> bottleSk;
    Ref<Node> hand;

private:
    static constexpr float kShakeLength = 2;

    Routine Finish();

    Swipe _swipe = Swipe::Sideways(kShakeLength);
    int _count = 0;
};
