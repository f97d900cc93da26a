/*
 * Builds the dining table and the three steps of feeding: bib, bottle and spoon. The steps share
 * one helping hand, and each hangs its prop on a holder of its own there. The stage needs its baby
 * before any step is added, because the steps take it as their cue. Much of the wiring is by child
 * index, which the steps and the shared data rely on, so the order in which children are added
 * matters.
 */
#include "activities/eating/eating_hosts.h"
#include "activities/eating/eating_scene.h"
#include "activities/eating/feeding/eating0405_bib.h"
#include "activities/eating/feeding/eating0405_bottle.h"
#include "activities/eating/feeding/eating0405_spoon.h"
#include "activities/eating/kitchen_staging.h"
#include "framework/gestures/stay_in_view.h"

namespace {

// Counts on from the value before it, so `kTableBowl` is 6, just above the mat. The spoon's order
// while it dips, 8, has to stay above that.
enum Order { kMat = 5, kTableBowl, kHand = 15, kHeldBowl = 20, kHeld = 25 };

constexpr float kBabyX = -1.2f;
constexpr Vec2 kMouth{kBabyX, 0.33f};
constexpr Vec2 kChest{kBabyX, -0.6f};
constexpr Vec2 kPlace{2, -2.75f};

/// Gives the step the hand and a holder on it, and returns where in that holder the prop is at home. The
/// prop is brought to the baby.
Vec2 PutOnHand(DragStep* step, ObjectHand* hand, float height) {
    step->hand = hand;
    // Reads the baby from the stage, which therefore has to have it by now.
    step->cue = step->GetNode()->Parent()->Get<CommonBabyStage>()->baby->GetNode();
    step->parent = AddHandHolder(step->GetNode(), "parent", hand);
    step->parent->Child(0)->SetLocalY(height);
    return {0, height};
}

void AddBibStep(CommonStage* stage, ObjectHand* hand) {
    auto* step = AddStep<Eating0405Bib>(stage);
    // One picture for each name, in the same order, since the bib step picks by the chosen baby's
    // index.
    for (const char* name : TendraGameData::babyName) {
        step->bibSprites.push_back(Sprite::Find(fmt::format("eating/feeding/bib_{}", name)));
    }
    // Has to come first, because it makes the `parent` that the bib is then added to.
    const Vec2 home = PutOnHand(step, hand, 0.3f);
    step->obj = step->parent->AddChild("bib", home);
    step->bibSprite = step->obj->Add<SpriteRenderer>(step->bibSprites.front(), kHeld);
    step->target = AddZone(step->GetNode(), "chest", kChest, {3.6f, 3.8f}, {0, 0.4f});
    WireTouch(MakeDraggable(step->obj, {2, 1.9f}), step);
}

void AddBottleStep(CommonStage* stage, ObjectHand* hand) {
    auto* step = AddStep<Eating0405Bottle>(stage);
    Node* root = step->GetNode();
    const Vec2 home = PutOnHand(step, hand, 1);
    step->obj = AddProp(step->parent, "eating/feeding/bottle", kHeld, "milk", home)->GetNode();
    step->target = AddZone(root, "mouth", kMouth, {3.8f, 4.2f});
    WireTouch(MakeDraggable(step->obj, {2.2f, 3.1f}, {0, 0.1f}), step);

    // Entry 0 is where the bottle reappears, at (-0.3, 0.08) beside the mouth, and entry 1 is its
    // place on the table, at (2, -1.9).
    step->secondPos = {root->AddChild("drunk", kMouth + Vec2(0.9f, -0.25f)),
                       root->AddChild("onTable", kPlace + Vec2(0, 0.85f))};
    step->secondPos[0]->SetLocalRotation(75);
    step->secondPos[0]->SetLocalScale(0.67f);
}

void AddSpoonStep(CommonStage* stage, ObjectHand* hand) {
    auto* step = AddStep<Eating0405Spoon>(stage);
    Node* root = step->GetNode();
    const Vec2 home = PutOnHand(step, hand, 1);
    step->obj = AddProp(step->parent, "eating/feeding/spoon", kHeld, "idle", home)->GetNode();
    // Added before the bowls, so that it is child 0 and they become 1 and 2.
    step->obj->AddChild("tip", {-0.1f, 0});
    step->heldScale = 1.1f;
    WireTouch(MakeDraggable(step->obj, {3, 1.9f}, {0.5f, -0.1f}), step);
    step->obj->Add<StayInView>();

    constexpr Vec2 kRim = kPlace + Vec2(0, 0.8f);
    step->tableFood = root->AddChild("tableFood", kRim);
    // An empty child that only holds index 0, so that a meal's number finds its bowl.
    step->tableFood->AddChild("milk");
    for (const Meal meal : {Meal::BabyFood, Meal::Puree}) {
        // Both bowls start hidden. `Begin` shows the one for the chosen meal, and the one on the
        // table appears when the first is set down.
        AddBowl(step->obj, meal, {0, -0.3f}, kHeldBowl).node->SetActive(false);
        const Bowl onTable = AddBowl(step->tableFood, meal, {0, 0}, kTableBowl);
        onTable.node->SetLocalScale(0.88f);
        onTable.node->SetActive(false);
        // Entry 0 belongs to the baby food and entry 1 to the puree, as `SetFood` expects.
        step->foodParent.at(static_cast<int>(meal) - 1) = onTable.levels;
    }

    // Its node, at (1.9, -1.4), is also the spot to which a dip brings the tip, so moving the zone
    // moves the dip.
    step->bowlZone = AddZone(root, "bowlZone", kRim + Vec2(-0.1f, 0.55f), {2.7f, 2.3f}, {0.1f, -0.5f});
    step->target = AddZone(root, "mouth", kMouth, {3.4f, 3.4f});
    step->standByPos = root->AddChild("standByPos", {4.2f, -2.7f});
}

}  // namespace

void AddFeedingStage(StageManager* manager) {
    auto* stage = AddStage<EatingStage05>(manager, "table/");
    Node* root = stage->GetNode();
    AddDiningRoom(root);
    stage->baby = AddBabyAtTable(root, kBabyX);
    AddPicture(root, "eating/place_mat", kPlace, kMat);
    AddPicture(root, "eating/flowers", {-5.3f, -2.35f}, kMat);
    AddPicture(root, "eating/tea_things", {5.7f, -1.85f}, kMat)->GetNode()->SetLocalScale(0.8f);

    ObjectHand* hand = AddHelpingHand(root, {4.1f, -1.7f}, kHand);
    // The order has to match the `Step` values in `EatingStage05`, which goes from the bib to step
    // 1 or 2.
    AddBibStep(stage, hand);
    AddBottleStep(stage, hand);
    AddSpoonStep(stage, hand);
}
