/*
 * Builds the packing stage: the hall, the baby, the places, the draggable things and the talk
 * bubble that shows what is asked for. The bag comes from outside, and its collider becomes the
 * stage's drop zone, so opening or moving the bag also decides when drops count.
 */
#include "activities/walk/walk01_bag.h"
#include "activities/walk/walk01_stage01.h"
#include "activities/walk/walk_staging.h"

namespace {

// Must not exceed the number of kPlaces, because InitStep looks up a place for each thing; with
// five things, one of the six places is left over.
constexpr int kThings = 5;
constexpr Vec2 kBabyPlace{-4.3f, -2.75f};
constexpr float kBabyScale = 1.25f;
constexpr Vec2 kTalkPlace{-2.4f, 1.9f};
/// On the bench and on the floor before it.
constexpr std::array kPlaces{Vec2(1.2f, -0.34f), Vec2(2.9f, -0.34f), Vec2(4.6f, -0.34f),
                             Vec2(0.9f, -2.8f),  Vec2(2.75f, -2.8f), Vec2(4.6f, -2.8f)};

}  // namespace

void AddPackingStage(StageManager* manager, Walk01Bag* bag) {
    auto* stage = AddStage<Walk01Stage01>(manager);
    Node* node = stage->GetNode();
    stage->bag = bag;
    AddPicture(node, "walk/hall/hall", Vec2(0), WalkOrder::kRoom);
    stage->sk = AddChosenBaby(node, "walk/baby", kBabyPlace, WalkOrder::kBaby, kBabyScale);

    stage->posParent = node->AddChild("places");
    for (const Vec2 place : kPlaces) stage->posParent->AddChild("place", place);
    stage->objectParent = node->AddChild("things");
    for (int i = 0; i < kThings; ++i) {
        const std::string picture = fmt::format("walk/hall/item_{}", i);
        Node* holder = stage->objectParent->AddChild("holder");
        Node* item = AddPicture(holder, picture, Vec2(0), WalkOrder::kResting)->GetNode();
        // The name is the thing's number, and it must match the thing's index in both objectParent
        // and objectSprite.
        item->SetName(std::to_string(i));
        WireTouch(MakeDraggable(item, {1.5f, 1.7f}, {0, 0.7f}), stage);
        stage->objectSprite.push_back(Sprite::Find(picture));
    }

    stage->talk = node->AddChild("talk", kTalkPlace);
    // Hidden by its zero scale until SetTalk grows it.
    stage->talk->SetLocalScale(0);
    AddPicture(stage->talk, "walk/hall/bubble", Vec2(0), WalkOrder::kHand);
    stage->talkSprite = AddPicture(stage->talk, "walk/hall/item_0", {0, -0.7f}, WalkOrder::kHand + 1);
    stage->collider = bag->collider;
}
