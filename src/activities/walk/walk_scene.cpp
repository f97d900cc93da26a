#include "activities/walk/walk_scene.h"

#include "activities/walk/walk01_bag.h"
#include "activities/walk/walk_staging.h"

namespace {

void AddWalkEffects() {
    using enum WalkEffect;
    AddEffects({
        {Packed, "common/stars", "walk_effect_pack"},
        {BagFull, "common/celebration", "walk_effect_packed"},
    });
}

/// The bag outlasts the packing: the care steps put things into it too.
Walk01Bag* AddBag() {
    Node* node = Node::Create("bag");
    auto* bag = node->Add<Walk01Bag>();
    const Vec2 away = kBagPlace - Vec2(0, 6);
    bag->pos = {node->AddChild("bag place", kBagPlace), node->AddChild("bag away", away)};
    bag->obj = node->AddChild("bag body", away);
    AddPicture(bag->obj, "walk/hall/bag_back", Vec2(0), WalkOrder::kBagBack);
    bag->sk = AddSkeleton(bag->obj, "walk/bag", Vec2(0), WalkOrder::kBagFront);
    bag->sk->Play("idle");
    // Larger than the opening, which is only a sliver.
    bag->collider = AddZone(bag->obj, "bag zone", {0, 1.3f}, {3.6f, 2.8f});
    bag->collider->SetEnabled(false);
    bag->bezierMove = AddBezierMove(node, kBagPlace + Vec2(0, 4.2f), kBagPlace + Vec2(0, 1.2f));
    return bag;
}

}  // namespace

void BuildWalkScene() {
    StageManager* manager = AddStageManager("walk", "bgm_walk");
    AddBackButton(manager);
    AddWalkEffects();
    Node::Create("WalkStageData")->Add<WalkStageData>();

    Walk01Bag* bag = AddBag();
    // In the order of `WalkStages`.
    AddPackingStage(manager, bag);
}
