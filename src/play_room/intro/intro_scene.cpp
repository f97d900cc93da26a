/*
 * Builds the intro in code: the effect pool, the stage, a shared nursery and the steps. AddNursery
 * creates the room, baby, cot zone and hand once, and the step builders wire these same objects
 * into their own steps. Steps whose prop is brought by the hand go through AddHandStep, which
 * leaves the prop itself to its caller. The positions and alphas set here are what the steps'
 * tweens start from.
 */
#include "play_room/intro/intro_scene.h"

#include "engine/ui/staging.h"
#include "framework/staging.h"
#include "play_room/intro/intro_binkie.h"
#include "play_room/intro/intro_body.h"
#include "play_room/intro/intro_bottles.h"
#include "play_room/intro/intro_effects.h"
#include "play_room/intro/intro_mobile.h"
#include "play_room/intro/intro_rattle.h"
#include "play_room/intro/intro_stage01.h"

namespace {

// Higher orders are drawn in front. The cot's foot, at 4 + 1 = 5, covers the baby; the night at 12
// covers the mobile at 8, but not the lamp, whose parts run from 13 to 16.
constexpr int kRoomOrder = -10;
constexpr int kBabyOrder = 4;
constexpr int kHangingOrder = 8;
constexpr int kNightOrder = 12;
constexpr int kHandOrder = 20;
constexpr int kCarriedOrder = 30;
constexpr int kGuideOrder = 40;

constexpr Vec2 kBabyPlace{0, -2};
constexpr float kBabyScale = 1.15f;
constexpr Vec2 kHandPlace{4.5f, -1.9f};
/// What hangs from the ceiling waits this far above its place.
constexpr Vec2 kUpOutOfView{0, 7};

/// What all steps share.
struct Nursery {
    Node* room;
    Skeleton* baby;
    Collider* cot;
    ObjectHand* hand;
};

Nursery AddNursery(Node* parent) {
    Node* room = AddPicture(parent, "intro/nursery", Vec2(0), kRoomOrder)->GetNode();
    Skeleton* baby = AddSkeleton(room, "intro/baby", kBabyPlace, kBabyOrder, "tumo");
    baby->GetNode()->SetLocalScale(kBabyScale);
    baby->Play("sleep_01", true);
    AddPicture(room, "intro/cot_foot", Vec2(0), kBabyOrder + 1);
    return {room, baby, AddZone(room, "cot", Vec2(0), {4.6f, 5}, {0, -0.4f}),
            AddHelpingHand(parent, kHandPlace, kHandOrder)};
}

/// A step whose prop the hand brings, `height` above its palm. The caller adds the prop under `parent`.
template <class Step>
Step* AddHandStep(IntroStage01* stage, const Nursery& nursery, float height) {
    auto* step = AddStep<Step>(stage);
    step->sk = nursery.baby;
    step->target = nursery.cot;
    step->hand = nursery.hand;
    step->parent = AddHandHolder(step->GetNode(), "holder", nursery.hand);
    // Child 0 is the holder's own only as long as the prop has not been added, so this comes
    // first. The caller then places its prop at the same height, such as 0.4 for the bottle.
    step->parent->Child(0)->SetLocalY(height);
    return step;
}

void AddBottleStep(IntroStage01* stage, const Nursery& nursery) {
    auto* step = AddHandStep<IntroBottles>(stage, nursery, 0.4f);
    step->stage = nursery.room;
    step->obj = AddPicture(step->parent, "intro/bottle", {0, 0.4f}, kCarriedOrder)->GetNode();
    step->emptyBottle = Sprite::Find("intro/bottle_empty");
    step->cue = nursery.baby->GetNode();
    WireTouch(MakeDraggable(step->obj, {2, 2.4f}), step);
    const HandsGuideDrag* guide = AddDragGuide(step->GetNode(), Vec2(0), Vec2(0), kGuideOrder);
    step->guide = guide->GetNode();
    step->guidePath = {guide->startSpot, guide->endSpot};
}

void AddRattleStep(IntroStage01* stage, const Nursery& nursery) {
    auto* step = AddHandStep<IntroRattle>(stage, nursery, 0.7f);
    step->obj = AddSkeleton(step->parent, "intro/rattle", {0, 0.7f}, kCarriedOrder)->GetNode();
    step->heldScale = 1;  // It is never held: it flies off at the first touch.
    // These belong to the step and not to the rattle, so that they stay put while it flies between
    // them.
    step->pos = {step->GetNode()->AddChild("right", {2.3f, 0}),
                 step->GetNode()->AddChild("left", {-2.7f, 0.1f})};
    WireTouch(MakeTappable(step->obj, {2.2f, 2.8f}), step);
}

void AddMobileStep(IntroStage01* stage, const Nursery& nursery) {
    constexpr Vec2 kPlace{0, 3.05f};
    auto* step = AddStep<IntroMobile>(stage);
    step->sk = nursery.baby;
    step->lowered = step->GetNode()->AddChild("lowered", kPlace);
    // Within the step it waits at y 3.05 + 7 = 10.05, and IntroMobile brings it down to 3.05.
    step->objParent = step->GetNode()->AddChild("holder", kPlace + kUpOutOfView);
    step->obj = AddSkeleton(step->objParent, "intro/mobile", Vec2(0), kHangingOrder);
}

void AddPacifierStep(IntroStage01* stage, const Nursery& nursery) {
    auto* step = AddHandStep<IntroBinkie>(stage, nursery, 0.25f);
    step->obj = AddPicture(step->parent, "intro/pacifier", {0, 0.25f}, kCarriedOrder)->GetNode();
    step->particle = AddParticles(step->obj, "intro/shine", Vec2(0), kCarriedOrder + 1);
    // Emission stays off until IntroBinkie::Offer switches it on.
    step->particle->emitting = false;
    step->cue = nursery.baby->GetNode();
    WireTouch(MakeDraggable(step->obj, {2.2f, 2}), step);
}

void AddLampStep(IntroStage01* stage, const Nursery& nursery) {
    constexpr Vec2 kCeiling{4.1f, 5.5f};
    auto* step = AddStep<IntroBody>(stage);
    step->sk = nursery.baby;
    step->lowered = step->GetNode()->AddChild("lowered", kCeiling);
    step->objParent = step->GetNode()->AddChild("holder", kCeiling + kUpOutOfView);
    step->curveObj = AddPicture(step->objParent, "intro/lamp", Vec2(0), kNightOrder + 3)->GetNode();
    // The sway starts and ends at 0, so the endless loop joins without a jump. Of its 2 seconds,
    // it reaches 3 degrees one way at 0.5 and 3 degrees the other way at 1.5.
    step->curve = {{0, 0}, {0.25f, 1}, {0.75f, -1}, {1, 0}};

    // This empty node holds the cord's place, so that the cord itself rests at local y 0, the
    // value that IntroBody tweens back to on release.
    Node* rest = step->curveObj->AddChild("cord at rest", {0.55f, -4.95f});
    step->line = AddPicture(rest, "intro/cord", Vec2(0), kNightOrder + 2)->GetNode();
    // Two tugs make one hint: with a tug of -0.2 the cord goes to -0.2, back to -0.04, to -0.2
    // again and home to 0.
    step->sequenceCurve = {{0, 0}, {0.25f, 1}, {0.5f, 0.2f}, {0.75f, 1}, {1, 0}};
    // It reaches far down, so that a real pull still ends on it.
    WireTouch(MakeTappable(step->line, {3, 6}, {-0.3f, -0.3f}), step)->SetEnabled(true);

    step->lights = {AddPicture(step->GetNode(), "intro/night", Vec2(0), kNightOrder),
                    AddPicture(nursery.room, "intro/night_window", {-4.1f, 0.92f}, kNightOrder + 1),
                    AddPicture(step->curveObj, "intro/lamp_light", {0, -3.5f}, kNightOrder + 1),
                    AddPicture(step->curveObj, "intro/lamp_lit", Vec2(0), kNightOrder + 4)};
    for (SpriteRenderer* light : step->lights) light->color.a = 0;
}

}  // namespace

void BuildIntroScene() {
    StageManager* manager = AddStageManager("intro", "bgm_intro");
    AddEffects({
        {IntroEffect::kFed, "common/hearts", "intro_effect_fed"},
        {IntroEffect::kBell, "intro/bell"},
        {IntroEffect::kLaugh, "common/stars", "intro_effect_laugh"},
        {IntroEffect::kNight, "intro/starlight", "intro_effect_night"},
    });

    auto* stage = AddStage<IntroStage01>(manager);
    // IntroStage01::Begin reaches this button through SetSkipButton, so it has to be set before
    // the stage begins.
    stage->skipButton = AddLeavingButton(manager, "skip", Anchor::kTopRight);
    const Nursery nursery = AddNursery(stage->GetNode());
    // The order of these calls matters: the stage shows steps by index, and keeps index 2, the
    // mobile, visible during the others.
    AddBottleStep(stage, nursery);
    AddRattleStep(stage, nursery);
    AddMobileStep(stage, nursery);
    AddPacifierStep(stage, nursery);
    AddLampStep(stage, nursery);
}
