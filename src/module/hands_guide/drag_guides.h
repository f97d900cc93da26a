#pragma once

#include "module/hands_guide/hands_guide.h"

namespace Vorla::Module::HandsGuide::Scripts {

/// What the two dragging guides share.
class HandsGuideBetweenSpots : public HandsGuide {
public:
    void StartHandGuide() override;
    void StopHandGuide() override;

    float moveDuration = 1;
    /// From the pressing hand to the move, and from the open hand to the pressing one.
    float moveStartDelay = 0.3f;
    float spriteChangeDelay = 0.3f;
    Ref<Node> startSpot;
    Ref<Node> endSpot;

protected:
    void StartTween() override;
    Tween MoveTo(const Node* spot) const { return Tweens::Move(handle, spot->Position(), moveDuration); }
};

/// The hand appears, presses, drags from one spot to the other and fades.
class HandsGuideDrag : public HandsGuideBetweenSpots {
public:
    float fadeOutDuration = 0.3f;

protected:
    Routine CPlayAuto() override;
    void PlayTweenOnce() override;

private:
    Sequence AppendDrag(Sequence sequence, bool withSound);
};

/// The hand presses, and drags back and forth.
class HandsGuideDragTwoSide : public HandsGuideBetweenSpots {
protected:
    Routine CPlayAuto() override;
    void PlayTweenOnce() override;
};

}  // namespace Vorla::Module::HandsGuide::Scripts
