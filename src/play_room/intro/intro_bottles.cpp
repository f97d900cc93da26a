/*
 * Runs the feeding in two routines with a drag between them: WakeUp tells the story, zooms in and
 * brings the bottle, and once that is placed Drink plays the feeding and ends the step. The
 * guiding hand is shown and hidden along with the hint sequence.
 */
#include "play_room/intro/intro_bottles.h"

#include "play_room/intro/intro_effects.h"
#include "play_room/intro/intro_stage01.h"

namespace {

constexpr float kZoom = 1.11f;
constexpr float kContentSeconds = 3;

}  // namespace

void IntroBottles::Begin() {
    StartRoutine(WakeUp());
}

void IntroBottles::Offer() {
    // The scene builds both ends of the stroke at zero, so they have to be set to the bottle and
    // the baby before the guide runs.
    guidePath[0]->SetPosition(obj->Position());
    guidePath[1]->SetPosition(target->Center());
    DragStep::Offer();
    // The first thing the child is asked to do: show it at once.
    if (first) GuideOnce(ShowingHand(Sequence(this), guide));
}

void IntroBottles::StartSequence() {
    DragStep::StartSequence();
    ShowingHand(sequenceGuide, guide);
}

void IntroBottles::StopSequence() {
    guide->SetActive(false);
    DragStep::StopSequence();
}

Routine IntroBottles::WakeUp() {
    co_await After(1);
    const Signal told;
    PlaySound("narr_babysitter_02", 0, told);
    PlaySound("intro_tumo_sleep_01");
    co_await told;

    co_await Tweens::Scale(stage, kZoom, 1).From(1);
    co_await After(2);
    Cry();
    co_await After(1.5f);
    PlaySound("narr_babysitter_03");
    BringIn();
}

Routine IntroBottles::Drink() {
    // The baby holds a bottle of its own while it drinks.
    auto* bottle = obj->Get<SpriteRenderer>();
    PlaySound("intro_1_stick");
    obj->SetActive(false);
    // Made transparent while it is hidden, so that after the drink it fades in as the empty bottle
    // instead of popping up.
    bottle->color.a = 0;
    bottle->sprite = emptyBottle;
    StopSound("intro_tumo_cry");
    PlaySound("intro_tumo_milk");
    const Signal drunk;
    SetSkeletonAnimation(sk, "milk", false, false, drunk);
    co_await drunk;

    EffectManager::Instance()->PlayEffect(IntroEffect::kFed, target->GetNode()->Position());
    obj->SetActive(true);
    Tweens::Fade(bottle, 1, 0.5f).OnComplete(Bind([this] {
        GoToOutSide(obj, Side::Right, IntroStage01::kOffStageX);
    }));
    PlaySound("intro_tumo_twinkle");
    SetSkeletonAnimation(sk, "twinkle", true);
    co_await After(kContentSeconds);

    // The cry is left running at the end of the step: the rattle's routine is what stops it.
    Cry();
    co_await After(1);
    Done();
}

void IntroBottles::Cry() {
    PlaySound("intro_tumo_cry");
    SetSkeletonAnimation(sk, "cry", true);
}
