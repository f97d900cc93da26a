#include "activities/walk/walk_scene.h"

#include "activities/walk/walk01_bag.h"
#include "activities/walk/walk_staging.h"

namespace {

constexpr int kBubbleColors = 5;

void AddWalkEffects() {
    using enum WalkEffect;
    std::vector<PooledEffect> effects{
        {Packed, "common/stars", "walk_effect_pack"},
        {BagFull, "common/celebration", "walk_effect_packed"},
        {Dressed, "common/stars", "walk_effect_dressed"},
        {Crumbs, "walk/crumbs", "walk_effect_crumbs"},
        {Swatted, "walk/swat", "walk_effect_swat"},
        {Soothed, "walk/soothed", "walk_effect_soothed"},
        {Full, "common/twinkle"},
        {Home, "common/celebration", "walk_effect_home"},
        {Clash, "walk/clash"},
        {Cheer, "common/hearts"},
        {HouseStars, "walk/home_stars", "walk_effect_star"},
    };
    // Each bubble of the wand pops in its own colour, by its number.
    for (int bubble = 0; bubble < kBubbleColors; ++bubble) {
        effects.emplace_back(static_cast<int>(BubblePop) + bubble, fmt::format("walk/bubble_pop_{}", bubble));
    }
    AddEffects(effects);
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
    // First, so that the stages find it.
    auto* data = Node::Create("WalkStageData")->Add<WalkStageData>();

    Walk01Bag* bag = AddBag();
    // In the order of `WalkStages`.
    AddPackingStage(manager, bag);
    AddDressingStage(manager);
    AddCareStage(manager, bag, data);
    AddRunnerStage(manager);

    ApplyStartSetting(manager, Activity(GameId::Walk).startSetting);
}
