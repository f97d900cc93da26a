#pragma once

#include <array>

#include "framework/activity.h"

/// A close-up in which the child swipes the diaper's two straps shut. The second strap ends the activity.
class DiaperPopup : public CommonPopup {
public:
    /// The index of each strap in the arrays below.
    enum Strap { kRight, kLeft };

    void PopupIn(Action act = {}) override;

    void OnClickRight() { Press(kRight); }
    void OnDragRight() { Pull(kRight); }
    void OnReleaseRight() { LetGo(); }
    void OnClickLeft() { Press(kLeft); }
    void OnDragLeft() { Pull(kLeft); }
    void OnReleaseLeft() { LetGo(); }

    std::array<Ref<SpriteRenderer>, 2> arrow;
    /// The zones that take the swipes.
    std::array<Ref<Node>, 2> target;
    std::array<Ref<Skeleton>, 2> band;
    Ref<Skeleton> leg;

private:
    static constexpr float kPullDistance = 0.4f;

    void Press(Strap strap);
    void Pull(Strap strap);
    void LetGo();
    void Finish();
    void PraiseAndLeave();
    Sequence SetTouchGuide();

    std::array<Swipe, 2> _inwards{Swipe::Left(kPullDistance), Swipe::Right(kPullDistance)};
    Sequence _sequenceGuide;
    /// The straps that are stuck.
    int _count = 0;
    Action _leave;
};
