/*
 * Builds a kitchen stage with two steps, steaming and roasting, and stores in each step the nodes
 * it will work with. Each step has its vessel on the hob, and a dish with eight pieces that hangs
 * from a sliding holder of its own. The pieces get a second, cooked look that starts unseen.
 */
#include "activities/eating/baby_food/dish_staging.h"
#include "activities/eating/baby_food/eating0303_meat.h"
#include "activities/eating/baby_food/eating0303_vege.h"
#include "activities/eating/eating_scene.h"

namespace {

// Values without a number count on from the one before: kVesselFront is 10, kPiece 13, kDishFront
// 14 and kGlass 15. So a piece is drawn between the back and the front of its bowl, and the
// steamer's front covers all three.
enum Order { kVessel = 9, kVesselFront, kDish = 12, kPiece, kDishFront, kGlass, kSmoke = 19 };

/// Each step has a hob of its own, in the same place.
constexpr Vec2 kHobPlace{-0.4f, kHobY};

/// In the pan, from the back to the front.
constexpr std::array<Vec2, 8> kPlacesInPan{Vec2{-0.36f, 0.72f}, {0.36f, 0.72f}, {-1.02f, 0.58f},
                                           {1.02f, 0.58f},      {0, 0.5f},      {-0.62f, 0.36f},
                                           {0.66f, 0.36f},      {0.04f, 0.26f}};

void AddSteaming(Eating0303Vege* step) {
    Node* hob = AddHob(step->GetNode(), kHobPlace, step).skeleton->GetNode();
    const Steamer steamer = AddSteamer(hob, kVessel);
    step->saucepan = steamer.node;
    step->lib = steamer.lid;
    // The lid stays above the screen when the steamer sinks away.
    steamer.lid->Parent()->SetParent(hob);
    step->particle = steamer.steam;
    step->steamerFront = AddPicture(steamer.node, "eating/steamer_front", {0, 0}, kGlass);
    step->steamerFront->SetEnabled(false);
    step->target = AddZone(hob, "target", {0.8f, 3.05f}, {4.2f, 4.8f}, {-0.7f, -1.1f});
    step->cue = steamer.node;

    Node* bowl = AddPlate(step, BabyFood("dish_back"), kDish);
    AddPicture(bowl, BabyFood("dish_front"), {0, 0}, kDishFront);
    step->selectSound = "meal_2_ingredient_select";
    // The two pictures take turns, so the eight pieces are four sprigs and four slices.
    step->fruitParent = AddPieces(bowl, {"sprig", "slice"}, kPiece);
    AddCookedLooks(step->fruitParent);
}

void AddRoasting(Eating0303Meat* step) {
    Node* hob = AddHob(step->GetNode(), kHobPlace, step).skeleton->GetNode();
    step->pan = AddSlidingHolder(hob, "pan", {0, 0}, -kOutOfView);
    AddPicture(step->pan, BabyFood("pan_back"), {0, 0}, kVessel);
    step->panFront = AddPicture(step->pan, BabyFood("pan_front"), {0, 0}, kVesselFront);
    step->panParent = step->pan->AddChild("meat");
    step->meatPosParent = step->pan->AddChild("places");
    // There are eight places, as many as AddPieces makes pieces. Change both counts together.
    for (const Vec2 place : kPlacesInPan) step->meatPosParent->AddChild("place", place);
    step->particle = AddIdleParticles(step->pan, "eating/steam_wide", {0, 1}, kSmoke);
    // Wide enough on the left to take the plate where the pan's handle begins.
    step->target = AddZone(hob, "target", {1.5f, 2.1f}, {4.8f, 4.2f}, {-1.7f, -0.7f});
    step->cue = step->pan;

    // AddPlate returns the plate's own node, so the pieces hang from it and move along when it is
    // dragged.
    step->meatParent = AddPieces(AddPlate(step, "eating/plate", kDish), MeatChunks(), kPiece);
    AddCookedLooks(step->meatParent);
}

}  // namespace

void AddCookingStage(StageManager* manager) {
    auto* stage = AddKitchenStage<CommonStage>(manager);
    AddSteaming(AddStep<Eating0303Vege>(stage));
    AddRoasting(AddStep<Eating0303Meat>(stage));
}
