/*
 * Runs the close-up in which the child shakes the bottle. A finished swipe sets the bottle's
 * animation going and turns touch off, and the animation's "stop" event freezes it and turns touch
 * on again. The third shake starts Finish, which shows the milk, closes the popup and fades to the
 * feeding.
 */
#include "activities/eating/milk/eating02_popup.h"

namespace {

constexpr int kShakes = 3;
constexpr float kOpeningSeconds = 0.5f;

}  // namespace

void Eating02Popup::Begin() {
    popup->PopupIn();
    DelayCallback(kOpeningSeconds, Bind([this] {
                      SetUserTouch(bottleSk->GetNode(), true);
                      PlaySound("narr_babysitter_14");
                      SetGuide(SetTouchGuide(0));
                      bottleSk->onEvent.Add(Bind(&Eating02Popup::HandleEvent));
                  }));
}

Sequence Eating02Popup::SetTouchGuide(float delay) {
    return Sequence(this).InsertCallback(delay, Bind([this] { hand->SetActive(true); }));
}

void Eating02Popup::StartSequence() {
    // A guide that is still active is left to run, so a new call does not restart its delay.
    if (!sequenceGuide.IsActive()) SetGuide(SetTouchGuide(kGuideDelay));
}

void Eating02Popup::StopSequence() {
    hand->SetActive(false);
    BaseLifeCycle::StopSequence();
}

void Eating02Popup::OnClick(Node* /*sender*/) {
    StopSequence();
    _swipe.Begin();
}

void Eating02Popup::OnDrag(Node* sender) {
    if (!_swipe.IsDone()) return;
    PlayEffect(EatingEffect::Twist, GetMouseWorldPosition());
    SetUserTouch(sender, false);
    // The animation is played once for all the shakes. Later ones resume it where its "stop" event
    // froze it, by setting the time scale back to 1.
    if (_count == 0) bottleSk->Play("shake");
    bottleSk->SetTimeScale(1);
    PlaySound("milk_4_shake");
    if (++_count == kShakes) StartRoutine(Finish());
}

void Eating02Popup::HandleEvent(const std::string& event) {
    if (event != "stop") return;
    bottleSk->SetTimeScale(0);
    SetUserTouch(bottleSk->GetNode(), true);
    StartSequence();
}

Routine Eating02Popup::Finish() {
    EatingData()->SetBottleAni("milk", true);
    SetSkeletonAnimation(Baby(), StageAni("joy"), true);
    co_await After(kAdmireSeconds);

    PlayEffect(EatingEffect::MilkReady);
    const Signal closed;
    popup->PopupOut(closed);
    // The baby's joyful sound waits until the popup has closed.
    co_await closed;

    PlaySound(BabyKey("milk_4_{0}_joy"));
    co_await After(kAdmireSeconds);
    StageManager::Instance()->SetStageWithFade(EatingStages::Feeding, [] {
        EffectManager::Instance()->StopEffect(static_cast<int>(EatingEffect::MilkReady));
    });
}
