/*
 * Carries the baby from its chair into the tub and then lets the child pick the next stage. The
 * state field steers it: at 0 the baby waits to be dragged, at 1 the popup's icons answer, and at
 * 2 a choice has been made. StartSequence reads the state to pick the fitting guide, so the state
 * has to be set before the call. A release inside the target leads to IntoTheWater and Splash, any
 * other to BackOnTheChair, which makes the drag possible again.
 */
#include "activities/bath/washing/bath01_finish.h"

#include "module/sound/sound_manager.h"

namespace {

constexpr int kIdleRounds = 4;
constexpr float kFlightSeconds = 0.5f;
constexpr float kSplashAfterHalf = 0.2f;
constexpr float kPopupAfter = 2.5f;
constexpr float kIconsAfter = 0.5f;
constexpr float kLeaveAfter = 2;
constexpr int kIconInterval = 4;

}  // namespace

void Bath01Finish::Begin() {
    _baby = Baby();
    state = 0;
    SetTouchGuide("", 0, 1);
    SetUserTouch(_baby->GetNode(), true);
    SetSkeletonAnimation(_baby, Repeated(StageAni("joy"), 2), false, false, Bind([this] {
                             BabyIdleAni();
                             StartSequence();
                         }));
}

Sequence Bath01Finish::SetTouchGuide(const std::string& soundId, float delay, int loop) {
    return HandGuideSequence(hand->GetNode(), soundId, delay, loop);
}

void Bath01Finish::StartSequence() {
    if (state == 0) SetGuide(SetTouchGuide("", kGuideDelay, kForever));
    if (state == 1) {
        SetGuide(
            ObjectTouchGuideWaitScaleWave(icon[0]->GetNode()->Parent(), kGuideSound, kIconInterval, true));
    }
}

void Bath01Finish::StopSequence() {
    // The hand belongs to the drag guide of state 0. OnClick comes here with the state still 0, so
    // the hand goes as soon as the baby is picked up.
    if (state == 0) hand->GetNode()->SetActive(false);
    BaseLifeCycle::StopSequence();
}

void Bath01Finish::BabyIdleAni() {
    LoopIdleRound(
        _baby,
        {.rest = "idle_01", .rests = kIdleRounds, .stir = "fresh", .sound = BabyKey("bath_2_{0}_idle")});
}

void Bath01Finish::OnClick(Node* /*baby*/) {
    PlaySound("object_select");
    PlaySound(BabyKey("bath_2_{0}_curious"));
    ChangeSkeletonOrder(_baby, BathOrder::kHeldBaby);
    StopSequence();
    SetAnimation(_baby, StageAni("float"), true);
}

void Bath01Finish::OnRelease(Node* baby) {
    // Touch is off during either flight, so the baby can't be caught in the air. BackOnTheChair
    // turns it on again at the end; IntoTheWater leaves it off.
    SetUserTouch(baby, false);
    if (IsInside(baby, target)) {
        IntoTheWater();
    } else {
        BackOnTheChair();
    }
}

void Bath01Finish::IntoTheWater() {
    Node* baby = _baby->GetNode();
    bezierMove->SetPos(baby, target->GetNode());
    const Action half = Bind([this] {
        DelayCallback(kSplashAfterHalf, Bind([this] {
                          PlaySound("bath_2_baby_water_fall");
                          PlayEffect(BathEffect::IntoTheTub, waterSk->GetNode()->Position());
                          waterSk->Play("water");
                          SetAnimation(_baby, StageAni("land"), true);
                      }));
    });
    bezierMove->MoveBezier(baby, BathOrder::kBabyInTub, kFlightSeconds, kFlightScale, half,
                           Bind([this] { StartRoutine(Splash()); }));
}

Routine Bath01Finish::Splash() {
    PlaySound(BabyKey("bath_2_{0}_joy"));
    SetAnimation(_baby, StageAni("splash"), true);
    co_await After(kPopupAfter);
    popup->GetNode()->SetActive(true);
    StopSound("bath_2_water_flowing_01");
    PlaySound("narr_babysitter_27");
    popup->PopupIn();
    // Set before StartSequence below, which would otherwise bring back the drag guide.
    state = 1;
    co_await After(kIconsAfter);
    for (UserInput* choice : icon) choice->SetEnabled(true);
    StartSequence();
}

void Bath01Finish::BackOnTheChair() {
    PlaySound("object_put");
    Node* baby = _baby->GetNode();
    bezierMove->SetPos(baby, babyLocalPos);
    bezierMove->MoveBezier(baby, BathOrder::kBabyOnChair, kFlightSeconds, kFlightScale,
                           Bind([this] { SetAnimation(_baby, StageAni("idle_01"), true); }),
                           Bind([this, baby] {
                               BabyIdleAni();
                               SetUserTouch(baby, true);
                               ChangeSkeletonOrder(_baby, BathOrder::kBabyOnChair);
                               StartSequence();
                           }));
}

void Bath01Finish::OnClickIcon(Node* chosen) {
    // The icons are switched together, so the first one answers for both. A second tap finds state
    // 2 and is dropped, so one stage change is scheduled.
    if (state != 1 || !icon[0]->Enabled()) return;
    for (UserInput* choice : icon) choice->SetEnabled(false);
    StopSequence();
    state = 2;
    ObjectCommonAnimationWave(chosen, 1, 0.15f);
    PlaySound("bath_3_popup_select");
    PlayEffect(BathEffect::PlayChosen, chosen->Position());
    // The name has to begin with a number, since std::stoi throws otherwise. It is read now, so
    // the delayed callback holds a plain int and not the node.
    const int stage = std::stoi(chosen->Name());
    DelayCallback(kLeaveAfter, Bind([stage] {
                      StageManager::Instance()->SetAdStageWithFade(stage, [] {
                          EffectManager::Instance()->StopEffect(static_cast<int>(BathEffect::Bubbles));
                          Vorla::Module::Sound::SoundManager::Instance()->StopAllEffect();
                      });
                  }));
}
