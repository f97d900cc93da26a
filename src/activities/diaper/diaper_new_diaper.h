#pragma once

#include "activities/diaper/diaper_popup.h"

/// The helping hand brings a fresh diaper. The child slides it under the baby and pulls its front up; the
/// popup with the straps follows, and ends the activity.
class DiaperNewDiaper : public DragStep {
public:
    void Begin() override;

    // The touches of `target`, once the diaper lies under the baby.
    void OnClickDiaper(Node* zone);
    void OnDragDiaper(Node* zone);
    void OnReleaseDiaper(Node* zone);

    /// The open diaper under the baby. Its children are its front, which is `newDiaperSk`, and its back.
    Ref<Node> newDiaper;
    Ref<Skeleton> newDiaperSk;
    Ref<SpriteRenderer> arrow;
    Ref<DiaperPopup> popup;

private:
    void OnPlaced() override;
    void HandleEvent(const std::string& event);
    void FeelFresh();
    Sequence SetTouchGuide(float delay, int loop);

    Swipe _pullUp = Swipe::Up(0.4f);
};
