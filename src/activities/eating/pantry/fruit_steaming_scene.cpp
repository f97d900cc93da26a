/*
 * Builds the steaming stage: a hob with a steamer, and a plate with one hidden heap of pieces for
 * each fruit pair. EatingStage04_3 picks its heap by child index, so the groups have to keep the
 * order of FRUIT_INDEX.
 */
#include "activities/eating/eating_scene.h"
#include "activities/eating/kitchen_staging.h"
#include "activities/eating/pantry/eating_stage04_3.h"
#include "engine/physics/rigidbody.h"

namespace {

enum Order { kSteamer = 9, kPlate = 12, kPiece, kSteamedPiece };

// Neighbours are at least 0.53 apart, more than twice the collider radius of 0.24, so no two
// pieces start out overlapping.
constexpr std::array<Vec2, 7> kHeap{Vec2{-0.56f, 0.5f}, {0, 0.54f},     {0.56f, 0.5f}, {-0.84f, 0.04f},
                                    {-0.28f, 0.02f},    {0.28f, 0.02f}, {0.84f, 0.04f}};

void AddFruitGroup(Node* groups, int pair) {
    const std::vector<std::string> pictures = FruitPiecePictures(pair);
    Node* group = groups->AddChild("fruit");
    for (std::size_t i = 0; i < kHeap.size(); ++i) {
        // Repeats a short list: two pictures would take turns over the seven places. An empty list
        // would make this a modulo by zero.
        const std::string& picture = pictures[i % pictures.size()];
        Node* piece = AddPicture(group, picture, kHeap[i], kPiece)->GetNode();
        // Must be the piece's first child, as Cook fades in child 0.
        AddPicture(piece, picture + "_steamed", {0, 0}, kSteamedPiece)->color.a = 0;
        piece->Add<CircleCollider>(0.24f);
        piece->Add<Rigidbody>();
    }
    group->SetActive(false);
}

}  // namespace

void AddFruitSteamingStage(StageManager* manager) {
    auto* stage = AddKitchenStage<EatingStage04_3>(manager);
    Node* root = stage->GetNode();

    Node* hob = AddHob(root, {-0.4f, kHobY}, stage).skeleton->GetNode();
    const Steamer steamer = AddSteamer(hob, kSteamer);
    stage->steamerFront = steamer.front;
    stage->lib = steamer.lid;
    stage->particle = steamer.steam;
    stage->target = AddZone(hob, "target", {1.5f, 2.9f}, {4.2f, 4.6f}, {-1.4f, -1});
    stage->cue = steamer.node;

    stage->parent = AddSlidingHolder(root, "plateParent", {4.1f, -2});
    stage->shadow = AddShadow(stage->parent, {0, -0.58f}, 2.9f);
    stage->obj = AddPicture(stage->parent, "eating/plate", {0, 0}, kPlate)->GetNode();
    // Lies just below the lowest circles, which reach down to 0.02 - 0.24 = -0.22.
    stage->obj->Add<Barrier>(std::vector<Vec2>{{-1.1f, -0.24f}, {1.5f, -0.24f}});
    stage->fruitGroups = stage->obj->AddChild("fruitGroups");
    for (const int pair : EatingStageData::FRUIT_INDEX) AddFruitGroup(stage->fruitGroups, pair);
    WireTouch(MakeDraggable(stage->obj, {3.2f, 1.8f}, {0, 0.1f}), stage);
}
