/*
 * A scripted routine plays the baby's animations one after another, brings in the trash can and
 * only then enables touch. From there the touch handlers take over: a press takes the diaper off,
 * a drag works the can, and a release either throws the diaper away or offers it again. While
 * nobody touches it, the guide and the fussing routine start each other in turn until a press
 * stops both. The step ends when the thrown diaper has landed.
 */
#include "activities/diaper/diaper_diaper.h"

#include "activities/diaper/diaper.h"

namespace {

constexpr float kFidgetSeconds = 2;
constexpr float kHeldScale = 1.2f;
constexpr Vec2 kPoopEffectOffset{0, 0.2f};
constexpr Vec2 kLandedEffectOffset{0, 2};

}  // namespace

void DiaperDiaper::Begin() {
    Baby()->onEvent.Add(Bind(&DiaperDiaper::HandleEvent));
    StartRoutine(FillTheDiaper());
}

// The one signal serves every wait in turn: each animation, and then the can's arrival, fires it
// to let the next part start.
Routine DiaperDiaper::FillTheDiaper() {
    const Signal over;
    SetSkeletonAnimation(Baby(), Repeated("idle_01", 3), false, false, over);
    co_await over;

    PlaySound(BabyKey("diaper_0_{0}_idle_02"));
    SetSkeletonAnimation(Baby(), "idle_02", true);
    co_await After(kFidgetSeconds);

    PlaySound(BabyKey("diaper_0_{0}_poop"));
    SetSkeletonAnimation(Baby(), "poo", false, false, over);
    co_await over;

    PlaySound(BabyKey("diaper_0_{0}_giggle"));
    SetSkeletonAnimation(Baby(), Repeated("giggle", 2), false, false, over);
    co_await over;

    SetSkeletonAnimation(Baby(), "giggle", true);
    trash->MovePos(true, over);
    co_await over;

    // Touch is enabled only once the can is in place, because OnClick stops all routines and a
    // drop needs the can.
    input->SetEnabled(true);
    // The baby's fussing alone does not show a child what to touch.
    _sequenceGuide02 = ObjectTouchGuideWaitScaleWave(input->GetNode());
    GuideOnce(ObjectTouchGuideWaitScaleWaveOneTime(input->GetNode()));
    StartSequence();
}

void DiaperDiaper::HandleEvent(const std::string& event) {
    if (event != "poo") return;
    PlaySound("narr_babysitter_17");
    PlaySound("diaper_0_poop");
    PlayEffect(DiaperEffect::Poop, input->GetNode()->Position() + kPoopEffectOffset);
    // The wiping step later fades this same slot, so the name must match there.
    SetSkeletonSlot(Baby(), "poo", "poo");
}

void DiaperDiaper::OnClick(Node* diaper) {
    StopSequence();
    // Ends a round of fussing in mid-way, which would otherwise go on to start the guide under the
    // finger.
    StopAllRoutines();
    Tweens::Kill(diaper);
    if (_isCatch) {
        TakeOff(diaper);
    } else {
        PlaySound(BabyKey("diaper_0_{0}_giggle"));
        SetSkeletonAnimation(Baby(), "giggle", true);
    }
    // The pulse is rewound before the held size is set, so that its rewind cannot overwrite that
    // size.
    _sequenceGuide02.RewindAndKill();
    PlaySound("object_select");
    SetScale(diaper, kHeldScale);
}

// Runs on the first press only, since it clears the flag that OnClick tests; later presses just
// make the baby giggle.
void DiaperDiaper::TakeOff(Node* diaper) {
    _isCatch = false;
    SetSkeletonSlot(Baby(), "body", "body");
    diaper->Get<SpriteRenderer>()->SetEnabled(true);
    SetAnimation(Baby(), "smell", true);
    PlaySound(BabyKey("diaper_0_{0}_smell"));
}

void DiaperDiaper::OnDrag(Node* diaper) {
    trash->SetTrashAni(!trash->IsUnder(diaper));
}

void DiaperDiaper::OnRelease(Node* diaper) {
    StopSound(BabyKey("diaper_0_{0}_smell"));
    StopSound(BabyKey("diaper_0_{0}_giggle"));
    SetIdleAnimation();
    if (trash->IsUnder(diaper)) {
        // Touch goes off before the flight, so the diaper cannot be caught on its way into the
        // can.
        input->SetEnabled(false);
        trash->MoveToTrash(diaper, DiaperTrash::kThrownScale, Bind(&DiaperDiaper::OnLanded));
        return;
    }
    // Built at the held size, which makes the pulse a big one.
    _sequenceGuide02 = ObjectTouchGuideWaitScaleWave(diaper, "diaper_2_guide");
    StartSequence();
    SetScale(diaper, 1);
}

void DiaperDiaper::OnLanded() {
    PlayEffect(DiaperEffect::ThrownAway, trash->obj->Position() + kLandedEffectOffset);
    trash->SetTrashAni(true);
    Done();
}

Sequence DiaperDiaper::SetTouchGuide(const std::string& soundId) {
    // The guide runs once and only starts the fussing. Fuss calls StartSequence when it ends,
    // which sets the next guide, so the cycle repeats.
    return NewGuide(this, soundId, kGuideDelay, 1).AppendCallback(Bind([this] {
        StartRoutine(Fuss(_idleCheck));
        _idleCheck = !_idleCheck;
    }));
}

// Plays two rounds of cooing and crying, one with each cry. With `softlyFirst` false the order is
// idle_01, cry_02, idle_01, cry_01; the next call gets true and swaps the cries.
Routine DiaperDiaper::Fuss(bool softlyFirst) {
    const Signal over;
    for (const bool softly : {softlyFirst, !softlyFirst}) {
        SetSequence01(over);
        co_await over;
        if (softly) {
            SetSequence02(over);
        } else {
            SetSequence03(over);
        }
        co_await over;
    }
    SetIdleAnimation();
    StartSequence();
}

void DiaperDiaper::SetIdleAnimation() {
    PlaySound(BabyKey("diaper_0_{0}_idle_01"));
    SetSkeletonAnimation(Baby(), "idle_01", true);
}

// The mood names both the sound and the animation, so each mood needs the two under the same name.
void DiaperDiaper::Perform(const std::string& mood, Action then) {
    PlaySound(BabyKey("diaper_0_{0}_") + mood);
    SetSkeletonAnimation(Baby(), Repeated(mood, 3), false, false, std::move(then));
}
