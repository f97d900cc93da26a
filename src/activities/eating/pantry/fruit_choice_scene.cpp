/*
 * Builds the fruit choice stage and fills in the fields that EatingStage04 works with.
 * AddCupboards makes the shelves, the sliding door and the draggable fruits; AddTray makes the
 * places and their glows. The nesting matters, since the stage moves the door and returns fruits
 * in the local space of their parents.
 */
#include "activities/eating/eating_scene.h"
#include "activities/eating/kitchen_staging.h"
#include "activities/eating/pantry/eating_stage04.h"

namespace {

// The door is at 18, one above the fruits' 17, so it hides them until it slides away.
enum Order { kCupboard = 6, kFixedDoor, kTray, kGlow, kDoor = EatingStage04::kFruitOrder + 1 };

/// From the middle of the screen's right edge, so that the right cupboard is cut alike at every shape.
constexpr Vec2 kShelves{-4.1f, 1.35f};
constexpr Vec2 kNextCupboard{4.2f, 0};
constexpr std::array<const char*, Fruit::kCount> kFruitPictures{"eating/apple", "eating/banana",
                                                                "eating/avocado", "eating/lemon"};

/// Two cupboards side by side: the door of the left one slides over the right one.
void AddCupboards(EatingStage04* stage) {
    Node* edge = AddViewAnchor(stage->GetNode(), "right edge", {1, 0});
    Node* left = AddPicture(edge, "eating/pantry/cupboard", kShelves, kCupboard)->GetNode();
    Node* right = AddPicture(left, "eating/pantry/cupboard", kNextCupboard, kCupboard)->GetNode();
    AddPicture(right, "eating/pantry/cupboard_door", {0, 0}, kFixedDoor);
    // A child of the right cupboard, placed 4.2 to its left and so exactly over the left one;
    // sliding to local x 0 uncovers the shelves.
    stage->door = AddPicture(right, "eating/pantry/cupboard_door", -kNextCupboard, kDoor)->GetNode();

    stage->fruitParent = left->AddChild("fruitParent");
    for (int i = 0; i < Fruit::kCount; ++i) {
        Node* slot =
            stage->fruitParent->AddChild("slot", {i % 2 == 0 ? -0.95f : 0.95f, i < 2 ? 0.76f : -1.04f});
        Node* fruit = AddPicture(slot, kFruitPictures[i], {0, 0}, EatingStage04::kFruitOrder)->GetNode();
        // The stage reads this name back as the fruit's bit, so the order of kFruitPictures
        // decides what is saved: the avocado, at index 2, is 4.
        fruit->SetName(std::to_string(1 << i));
        fruit->SetLocalScale(EatingStage04::kShelfScale);
        WireTouch(MakeDraggable(fruit, {2.2f, 2.1f}), stage);
        stage->fruits[i] = fruit;
    }
}

void AddTray(EatingStage04* stage) {
    stage->tray = AddPicture(stage->GetNode(), "eating/pantry/tray", {-0.6f, -2.35f}, kTray)->GetNode();
    for (int i = 0; i < std::ssize(stage->targets); ++i) {
        const float side = i == 0 ? -1 : 1;
        stage->shadows[i] = AddPicture(stage->tray, "eating/pantry/tray_glow", {side * 1.14f, 0}, kGlow);
        stage->shadows[i]->color.a = 0;
        // A placed fruit lands on this zone's node, 0.55 above the middle of the glow.
        stage->targets[i] =
            AddZone(stage->tray, "place", {side * 1.14f, 0.55f}, {3.6f, 2.8f}, {side * 0.4f, -0.3f});
    }
}

}  // namespace

void AddFruitChoiceStage(StageManager* manager) {
    auto* stage = AddKitchenStage<EatingStage04>(manager);
    AddCupboards(stage);
    AddTray(stage);
}
