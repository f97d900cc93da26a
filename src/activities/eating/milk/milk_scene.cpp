/*
 * Builds the milk stage: one bottle that belongs to the stage, and six steps that belong to it too
 * and hold their own props. The bottle's holder, front and steam are handed to the steps that use
 * them, and its two skeletons go into the stage data, through which the steps change what the
 * bottle shows. Each Add function makes a step, fills in its references and wires its touches,
 * while the step's own class decides when things move and when they can be touched.
 */
#include "activities/eating/eating_hosts.h"
#include "activities/eating/eating_scene.h"
#include "activities/eating/kitchen_staging.h"
#include "activities/eating/milk/eating02_fan.h"
#include "activities/eating/milk/eating02_lib.h"
#include "activities/eating/milk/eating02_popup.h"
#include "activities/eating/milk/eating02_pot.h"
#include "activities/eating/milk/eating02_powder.h"
#include "activities/eating/milk/eating02_water.h"
#include "framework/gestures/stay_in_view.h"

namespace {

// Whatever pours is drawn at 22 or 23, between the back and the front of what it fills.
enum Order {
    // The classes of the steps repeat some of these numbers as constants, such as 26 for the
    // kettle, 27 for the pot and 30 for the spoon when they go back to their places. A change here
    // must be made there as well.
    kStanding = 10,
    kTinBack = 15,
    kTinFront = 17,
    // The bottle and the pot on the hob share these two orders, so the kettle and the pot can both
    // pour at 22.
    kVesselBack = 20,
    kVesselFront = 25,
    kKettle,
    kHeld,
    kSpoon = 30,
    kSteam = 35,
    kGuide = 40,
    kPopup = 50,
};

constexpr Vec2 kBottleFoot{-0.2f, -2.9f};
// Comes to {-0.2, -0.2}. The zones and targets round the bottle are measured from it, so they
// follow when the foot is moved.
constexpr Vec2 kBottleMouth = kBottleFoot + Vec2(0, 2.7f);

/// The bottle that stays on the counter through all the steps.
struct Bottle {
    Node* holder;
    Skeleton* front;
    ParticleSystem* steam;
};

Bottle AddBottle(Node* stage, EatingStageData* data) {
    // A child of the stage and not of a step, as several steps in turn work on the same bottle.
    Node* holder = AddSlidingHolder(stage, "bottleParent", kBottleFoot);
    AddShadow(holder, {0, 0}, 1.9f);
    // The back comes first and the front second. The line below relies on this when it hands out
    // index 1 as the front.
    data->bottleSk = {AddProp(holder, "eating/milk/bottle_back", kVesselBack, "empty"),
                      AddProp(holder, "eating/milk/bottle_front", kVesselFront, "empty")};
    return {holder, data->bottleSk[1], AddIdleParticles(holder, "eating/steam", {0, 2.8f}, kSteam)};
}

/// A drop zone that covers the bottle and the air above it, and whose node is at `spot`.
Collider* AddBottleZone(Node* parent, Vec2 spot) {
    // The offset takes `spot` away again, so the box stays centred on {0.1, -0.5} wherever the
    // node is. For the pot, the node is at {1.82, -0.2} and the offset is {-1.72, -0.3}, which add
    // up to that point.
    return AddZone(parent, "target", spot, {3.6f, 5}, kBottleMouth - spot + Vec2(0.3f, -0.3f));
}

void AddWaterStep(CommonStage* stage) {
    auto* step = AddStep<Eating02Water>(stage);
    Node* root = step->GetNode();

    // The hob, the pot, the steam and the drop zone all hang from this node, so that Boil can send
    // them away in one move.
    step->potParent = root->AddChild("potParent", {-0.2f, kHobY});
    step->onButton = AddHob(step->potParent, {0, 0}).onButton;
    WireTouch(step->onButton->GetNode()->Get<UserInput>(), step->Bind(&Eating02Water::OnClickButton));
    constexpr Vec2 kPot{0, 0.76f};
    step->pot = {AddProp(step->potParent, "eating/milk/pot_back", kVesselBack, "close", kPot),
                 AddProp(step->potParent, "eating/milk/pot_front", kVesselFront, "close", kPot)};
    step->steam = AddIdleParticles(step->potParent, "eating/steam_wide", {0, 1.8f}, kSteam);
    step->target = AddZone(step->potParent, "target", {0.2f, 1.9f}, {4.2f, 4.6f});
    step->cue = step->pot[1]->GetNode();
    // To the right of the pot and above it, since the kettle comes from the right and pours to the
    // left.
    step->potTargetPos = step->potParent->AddChild("potTargetPos", {1.6f, 3.0f});

    step->parent = AddSlidingHolder(root, "kettleParent", {4.2f, -1.7f});
    step->shadow = AddShadow(step->parent, {0.04f, -0.88f}, 2.4f);
    step->obj = AddProp(step->parent, "eating/milk/kettle", kKettle)->GetNode();
    step->heldScale = 1.1f;
    step->returnSeconds = 0.5f;
    WireTouch(MakeDraggable(step->obj, {2.6f, 2.6f}, {-0.15f, 0.3f}), step);
}

void AddPotStep(CommonStage* stage, const Bottle& bottle) {
    auto* step = AddStep<Eating02Pot>(stage);
    Node* root = step->GetNode();
    step->bottleParent = bottle.holder;
    step->steam = bottle.steam;
    // The pot is moved onto this node, so it stops 2.02 to the right of the mouth, with its spout
    // on the left over the bottle. The zone itself still covers the bottle.
    step->target = AddBottleZone(root, kBottleMouth + Vec2(2.02f, 0));
    step->cue = bottle.front->GetNode();

    step->parent = AddSlidingHolder(root, "potParent", {3.8f, -1.8f});
    step->shadow = AddShadow(step->parent, {0, -0.84f}, 2.7f);
    step->obj = step->parent->AddChild("pot");
    // Orders 27 and 28, in front of the whole bottle, until Pour lowers them.
    step->pot = {AddProp(step->obj, "eating/milk/pot_back", kHeld),
                 AddProp(step->obj, "eating/milk/pot_front", kHeld + 1)};
    // Added without AddIdleParticles, so its emission is not switched off here as the bottle's is.
    // Pour stops it.
    step->potSteam = AddParticles(step->obj, "eating/steam", {-1.2f, 0.9f}, kSteam);
    // It rises from the spout wherever the tipping pot takes it, and not from inside the glass.
    step->pot[1]->Follow("lip", step->potSteam->GetNode());
    step->heldScale = 1.1f;
    step->returnSeconds = 0.5f;
    WireTouch(MakeDraggable(step->obj, {3.3f, 2.3f}, {0.3f, 0.2f}), step);
}

void AddThermometer(Eating02Fan* step) {
    // The foot lies 1.4 below this node, so the thermometer grows and shrinks about a point
    // partway up its height and not about its foot.
    step->thermometer = step->GetNode()->AddChild("thermometer", {-2, -1.5f});
    Node* foot = step->thermometer->AddChild("foot", {0, -1.4f});
    AddPicture(foot, "eating/milk/thermometer", {0, 0}, kStanding);
    step->red = foot->AddChild("red");
    AddPicture(step->red, "eating/milk/thermometer_hot", {0, 0}, kStanding + 1);

    constexpr Vec2 kHot{0, 2.74f};
    // The mask slides down by 1.5 between the two marks. At half the crank's progress it stands at
    // 1.99.
    step->maskPos = {foot->AddChild("hot", kHot), foot->AddChild("cool", {0, 1.24f})};
    SpriteMask* level = AddMask(foot, "eating/milk/thermometer_level", kHot);
    step->mask = level->GetNode();
    // The red level stays at the hot mark while the mask sinks, so less and less of it shows.
    AddPicture(step->red, "eating/milk/thermometer_level", kHot, kStanding + 1)->ShowInside({level});
    // Hidden by its scale until Eating02Fan::Begin brings it up to 1.
    step->thermometer->SetLocalScale(0);
}

void AddFanStep(CommonStage* stage, const Bottle& bottle) {
    auto* step = AddStep<Eating02Fan>(stage);
    step->bottleParent = bottle.holder;
    step->steam = bottle.steam;
    AddThermometer(step);

    step->obj = AddSlidingHolder(step->GetNode(), "fan", {3.6f, -1.7f});
    step->fanSk = AddProp(step->obj, "eating/milk/fan", kStanding, "spin");
    step->windSk = AddProp(step->obj, "eating/milk/wind", kSteam, "idle", {-1.8f, 2.4f});
    step->center = AddPicture(step->obj, "eating/milk/crank_arm", {0, 0}, kStanding + 1)->GetNode();
    // The knob is a child of the arm, 0.8 from the hub, so turning or scaling the arm carries it
    // along.
    step->stick = AddPicture(step->center, "eating/milk/crank_knob", {0, 0.8f}, kStanding + 2)->GetNode();
    // Enabled here because Eating02Fan turns this touch off in Finish but has no call that turns
    // it on.
    WireTouch(MakeSwipeable(step->stick, {1.6f, 1.6f}), step)->SetEnabled(true);
    step->arrows = AddTurnArrows(step->obj, {0, 0}, kGuide, 1.2f);
}

void AddPowderStep(CommonStage* stage, const Bottle& bottle) {
    auto* step = AddStep<Eating02Powder>(stage);
    Node* root = step->GetNode();
    step->bottleParent = bottle.holder;
    step->bottleFrontSk = bottle.front;
    // The zone and the target are separate nodes here: the wide zone accepts a loose drop, and the
    // spoon then moves level to the target's exact place.
    step->bottleCollider = AddZone(root, "bottleZone", kBottleMouth + Vec2(-0.2f, -0.2f), {3.2f, 5});
    step->bottleTarget = root->AddChild("bottleTarget", kBottleMouth + Vec2(0.24f, 0.55f));

    constexpr Vec2 kTin{2.6f, -1.6f};
    step->powderParent = AddSlidingHolder(root, "powderParent", kTin);
    AddPicture(step->powderParent, "eating/milk/tin_front", {0, 0}, kTinFront);
    step->powderSprite = AddPicture(step->powderParent, "eating/milk/tin_full", {0, 0}, kTinBack);
    // Indexed by the count before each pour, so the first scoop shows "tin_scooped" and the second
    // "tin_low". There must be one for each of kScoops.
    step->sprites = {Sprite::Find("eating/milk/tin_scooped"), Sprite::Find("eating/milk/tin_low")};
    step->powderCollider = AddZone(step->powderParent, "tinZone", {0, 0.6f}, {2.3f, 3.2f});
    // A point above the tin and one inside it, in the root's space: {2.9, 1.4} and {2.6, -0.55}.
    // Scoop sets the start of the path.
    step->bezier = AddBezierMove(root, kTin + Vec2(0.3f, 3), kTin + Vec2(0, 1.05f));

    step->spoonParent = AddSlidingHolder(root, "spoonParent", {4.2f, -2.65f});
    step->spoon = AddProp(step->spoonParent, "eating/milk/scoop", kSpoon);
    WireTouch(MakeDraggable(step->spoon->GetNode(), {2.3f, 1.4f}, {0.6f, 0.05f}), step);
    step->spoon->GetNode()->Add<StayInView>();
}

void AddCapStep(CommonStage* stage, const Bottle& bottle) {
    auto* step = AddStep<Eating02Lib>(stage);
    Node* root = step->GetNode();
    step->bottleParent = bottle.holder;
    step->target = AddBottleZone(root, kBottleMouth + Vec2(0, 0.1f));
    step->cue = bottle.front->GetNode();

    step->parent = AddSlidingHolder(root, "capParent", {3.6f, -2.2f});
    step->shadow = AddShadow(step->parent, {0, -0.36f}, 2.2f);
    step->obj = AddProp(step->parent, "eating/milk/cap", kHeld)->GetNode();
    WireTouch(MakeDraggable(step->obj, {2, 2.1f}, {0, 0.5f}), step);

    // Swipes are taken by a node of their own, larger than the cap. Its touch is turned on in
    // PutOn, when the cap is on the bottle.
    step->spinTarget = root->AddChild("spinTarget", kBottleMouth);
    WireTouch(MakeSwipeable(step->spinTarget, {4, 3.6f}), step->Bind(&Eating02Lib::OnClickTarget),
              step->Bind(&Eating02Lib::OnDragTarget), step->Bind(&Eating02Lib::OnReleaseTarget));
    // Squashed into a ring round the cap, whose near side then runs to the left.
    Node* ring = root->AddChild("ring", kBottleMouth + Vec2(0, 0.1f));
    ring->SetLocalScale({1, 0.55f});
    step->arrows = AddTurnArrows(ring, {0, 0}, kGuide, 1.15f);
    // The finger runs along the cap's near side, which a twist drags round.
    constexpr Vec2 kNearSide = kBottleMouth + Vec2(0, 0.05f);
    // Runs from x 0.8 to -1.2, from right to left like the swipe that Eating02Lib accepts.
    HandsGuideDrag* hand = AddDragGuide(root, kNearSide + Vec2(1, 0), kNearSide - Vec2(1, 0), kGuide + 1);
    // The trail lasts as long as the move, so the whole stroke can be seen at its end.
    hand->trailRenderer->time = hand->moveDuration;
    step->hand = hand->GetNode();
}

void AddShakeStep(CommonStage* stage) {
    auto* step = AddStep<Eating02Popup>(stage);
    step->popup = AddPopup(step->GetNode(), kPopup);
    Node* panel = step->popup->popup;
    AddPicture(panel, "eating/milk/shake_backdrop", {0, 0}, kPopup + 2);

    // A second bottle, apart from the one on the counter. It starts in "scoop_1", the state in
    // which the last scoop left the other, so that the close-up matches.
    step->bottleSk = AddProp(panel, "eating/bottle", kPopup + 3, "scoop_1", {0, -2});
    step->bottleSk->GetNode()->SetLocalScale(1.1f);
    WireTouch(MakeSwipeable(step->bottleSk->GetNode(), {4.5f, 4}, {0, 1.8f}), step);
    // Each leg is a shake, and its whole trail stays in view to show how far one must go.
    HandsGuideDragTwoSide* hand = AddBackAndForthGuide(panel, {-2, -0.4f}, {2, -0.4f}, kPopup + 4);
    hand->trailRenderer->time = hand->moveDuration;
    step->hand = hand->GetNode();
}

}  // namespace

void AddMilkStage(StageManager* manager, EatingStageData* data) {
    auto* stage = AddKitchenStage<EatingStage02>(manager);
    // Made before the steps, which copy its pointers as they are built.
    const Bottle bottle = AddBottle(stage->GetNode(), data);
    // Listed so that each step finds what it needs: boiled water for the pot, a steaming bottle
    // for the fan, then the powder, the cap and the shaking. The water step does not touch the
    // bottle, so it is not given one.
    AddWaterStep(stage);
    AddPotStep(stage, bottle);
    AddFanStep(stage, bottle);
    AddPowderStep(stage, bottle);
    AddCapStep(stage, bottle);
    AddShakeStep(stage);
}
