/*
 * Builds the menu stage: the dining room, the baby and three items, each a mat with pictures, a
 * touch box and the number of its first stage as its name. EatingStage01 reads those names and the
 * items' order when one is tapped.
 */
#include "activities/eating/eating_scene.h"
#include "activities/eating/kitchen_staging.h"
#include "activities/eating/menu/eating_stage01.h"

namespace {

// A bowl added at kDish (8) draws at 8, 9 and 11, so the ingredients at 7 look as if they stand
// behind it.
enum Order { kMat = 6, kIngredient, kDish };

/// Leaves the last dish room to pulse inside the narrowest view.
constexpr float kMenuScale = 0.9f;

/// A place on the table, with its origin a little above the mat.
Node* AddItem(EatingStage01* stage, int firstStage, float x) {
    Node* item = stage->menuPos->AddChild(std::to_string(firstStage), {x, -1.7f});
    AddPicture(item, "eating/place_mat", {0, -0.85f}, kMat);
    // The boxes are 2.7 wide and the items 2.95 apart, which leaves a gap of 0.25 between
    // neighbours.
    WireTouch(MakeTappable(item, {2.7f, 3.6f}, {0, 0.4f}), stage);
    return item;
}

void AddIngredient(Node* item, std::string_view picture, Vec2 position, float degrees, float scale) {
    Node* node = AddPicture(item, picture, position, kIngredient)->GetNode();
    node->SetLocalRotation(degrees);
    node->SetLocalScale(scale);
}

void AddDish(Node* item, Meal meal) {
    AddBowl(item, meal, {0, -0.1f}, kDish).node->SetLocalScale(0.9f);
}

}  // namespace

void AddMenuStage(StageManager* manager) {
    auto* stage = AddStage<EatingStage01>(manager, "menu/");
    Node* root = stage->GetNode();
    AddDiningRoom(root);

    // The two offsets cancel, so the baby starts in the middle at x 0. ShowMenu moves babyPos to
    // 0, which leaves the baby at -3.9 and makes room for the menu.
    stage->babyPos = root->AddChild("babyPos", {3.9f, 0});
    stage->baby = AddBabyAtTable(stage->babyPos, -3.9f);
    stage->menuPos = AddSlidingHolder(root, "menuPos", {1.8f, -0.35f});
    stage->menuPos->Parent()->SetLocalScale(kMenuScale);

    Node* milk = AddItem(stage, EatingStages::Milk, -2.95f);
    AddProp(milk, "eating/bottle", kDish, "milk", {0, -0.95f})->GetNode()->SetLocalScale(0.85f);

    Node* babyFood = AddItem(stage, EatingStages::Washing, 0);
    AddIngredient(babyFood, "eating/broccoli", {-0.5f, 0.7f}, 14, 0.7f);
    AddIngredient(babyFood, "eating/carrot", {0.6f, 0.6f}, -108, 0.7f);
    AddDish(babyFood, Meal::BabyFood);

    Node* puree = AddItem(stage, EatingStages::FruitChoice, 2.95f);
    AddIngredient(puree, "eating/banana", {0.55f, 0.7f}, 16, 0.85f);
    AddIngredient(puree, "eating/apple", {-0.55f, 0.55f}, 12, 0.75f);
    AddDish(puree, Meal::Puree);
}
