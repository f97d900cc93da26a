/*
 * Each strap has its own swipe, zone, arrow and skeleton, all found by the same index. A press
 * starts the swipe, and a drag that completes it sticks the strap and raises the shared count.
 * When the count reaches the number of straps, the popup closes, the praise plays and the stored
 * action leaves the activity.
 */
#include "activities/diaper/diaper_popup.h"

#include "activities/diaper/arrow_guide.h"
#include "activities/diaper/diaper.h"

namespace {

constexpr Vec2 kArrowFrom{3.27f, 0};
constexpr Vec2 kArrowTo{2.53f, 0};
constexpr Vec2 kStuckEffectOffset{0.5f, 0};
constexpr float kSecondsToClose = 1;
constexpr float kSecondsAfterPraise = 2;

}  // namespace

void DiaperPopup::PopupIn(Action act) {
    CommonPopup::PopupIn(std::move(act));
    _sequenceGuide = SetTouchGuide();
    _count = 0;
    ChangeSkeletonSkin(leg, TendraGameData::Instance()->GetBabyName());
}

void DiaperPopup::Press(Strap strap) {
    _inwards[strap].Begin();
    _sequenceGuide.RewindAndKill();
}

void DiaperPopup::Pull(Strap strap) {
    if (!_inwards[strap].IsDone()) return;
    ++_count;
    // Switching the zone off keeps a strap from being counted twice.
    SetUserTouch(target[strap], false);
    band[strap]->Play("sticker", false, Bind([this, strap] {
                          // The effect sits half a unit inwards: to the left of the right strap
                          // and to the right of the left one.
                          const Vec2 offset = strap == kRight ? -kStuckEffectOffset : kStuckEffectOffset;
                          PlayEffect(DiaperEffect::Fastened, band[strap]->GetNode()->Position() + offset);
                      }));
    Finish();
}

void DiaperPopup::LetGo() {
    // The guide shows both arrows, so it returns only while neither strap is stuck.
    if (_count == 0) _sequenceGuide = SetTouchGuide();
}

void DiaperPopup::Finish() {
    if (_count != std::ssize(band)) return;
    _leave = StageManager::Instance()->Complete();
    DelayCallback(kSecondsToClose, Bind([this] { PopupOut(Bind(&DiaperPopup::PraiseAndLeave)); }));
}

void DiaperPopup::PraiseAndLeave() {
    PlaySound("narr_babysitter_30_diaper", 0, Bind([this] { DelayCallback(kSecondsAfterPraise, _leave); }));
}

Sequence DiaperPopup::SetTouchGuide() {
    return ArrowGuide(this, {{arrow[kRight], kArrowFrom, kArrowTo}, {arrow[kLeft], -kArrowFrom, -kArrowTo}},
                      kGuideDelay, kForever);
}
