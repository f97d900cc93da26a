/*
 * The step passes through three stages: the fresh diaper is dragged into place, its front is
 * pulled up by a swipe, and the popup takes over. OnPlaced swaps the dragged picture for the open
 * diaper and opens the swipe zone. The finished swipe closes that zone and starts the folding
 * animation and the timer for the popup, which calls FeelFresh.
 */
#include "activities/diaper/diaper_new_diaper.h"

#include "activities/diaper/arrow_guide.h"
#include "activities/diaper/diaper.h"

namespace {

constexpr float kSlideUnderFromY = -0.53f;
constexpr float kSlideUnderSeconds = 0.5f;
constexpr Vec2 kArrowFrom{0, -2.37f};
constexpr Vec2 kArrowTo{0, -1.64f};
constexpr int kOverBabyOrder = 6;
constexpr Vec2 kFoldedEffectOffset{0, -2};
constexpr float kSecondsToPopup = 2;

}  // namespace

void DiaperNewDiaper::Begin() {
    SetAnimation(Baby(), "idle_01", true);
    BringIn();
}

void DiaperNewDiaper::OnPlaced() {
    PlaySound("object_stick");
    obj->SetActive(false);
    newDiaper->SetActive(true);
    Tweens::LocalMoveY(newDiaper, 0, kSlideUnderSeconds).From(kSlideUnderFromY);
    newDiaperSk->onEvent.Add(Bind(&DiaperNewDiaper::HandleEvent));
    SetAnimation(Baby(), "idle_03", true);

    // One run of the arrow starts at once; the guide set on the next line repeats only after the
    // usual delay.
    SetTouchGuide(0, 1);
    SetGuide(SetTouchGuide(kGuideDelay, kForever));
    SetUserTouch(target->GetNode(), true);
}

void DiaperNewDiaper::OnClickDiaper(Node* /*zone*/) {
    _pullUp.Begin();
    StopSequence();
}

void DiaperNewDiaper::OnDragDiaper(Node* zone) {
    if (!_pullUp.IsDone()) return;
    // The zone goes off as soon as the swipe is long enough, so the rest of the drag cannot fold
    // the diaper twice.
    SetUserTouch(zone, false);
    PlaySound("diaper_3_drag");
    // The front moves from order 3 to 6, over the baby at 4, while the back stays beneath at 2.
    ChangeSkeletonOrder(newDiaperSk, kOverBabyOrder);
    newDiaperSk->Play("up", false, zone->Bind([zone] {
        PlayEffect(DiaperEffect::Fastened, zone->Position() + kFoldedEffectOffset);
    }));
    // Counted from the swipe, not from the end of the folding animation.
    DelayCallback(kSecondsToPopup, Bind([this] { popup->PopupIn(Bind(&DiaperNewDiaper::FeelFresh)); }));
}

void DiaperNewDiaper::OnReleaseDiaper(Node* /*zone*/) {
    SetGuide(SetTouchGuide(kGuideDelay, kForever));
}

void DiaperNewDiaper::HandleEvent(const std::string& event) {
    if (event == "back") newDiaper->Child(1)->SetActive(false);
}

// From here on the baby's own animations show the diaper.
void DiaperNewDiaper::FeelFresh() {
    newDiaper->SetActive(false);
    PlaySound(BabyKey("diaper_0_{0}_fresh"));
    Baby()->Play("fresh", false, Bind([this] {
                     PlayEffect(DiaperEffect::Fresh, Vec2(0));
                     SetAnimation(Baby(), "joy", true);
                 }));
}

Sequence DiaperNewDiaper::SetTouchGuide(float delay, int loop) {
    return ArrowGuide(this, {{arrow, kArrowFrom, kArrowTo}}, delay, loop);
}
