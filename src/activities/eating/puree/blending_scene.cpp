/*
 * Builds the stage that turns steamed fruit into puree, in three steps: blender, bottle, and
 * carrying the bowl to a dish. Each step gets its own bowl from AddGlassBowl at the same place,
 * and its fields are filled with the nodes it works on. The heaps of fruit and the puree variants
 * are built up front and left inactive. The steps share one set of draw orders, so that contents
 * fit between the two halves of the bowl.
 */
#include "activities/eating/eating_scene.h"
#include "activities/eating/kitchen_staging.h"
#include "activities/eating/puree/eating0404_blender.h"
#include "activities/eating/puree/eating0404_bottle.h"
#include "activities/eating/puree/eating0404_plate.h"

namespace {

// Fruit at 13 and juice at 14 lie between the bowl's halves at 12 and 17, so they look as if they
// were inside the glass. Carried things start at 20, in front of bowl and dish.
enum Order { kBowlBack = 12, kFruit, kJuice, kBowlFront = 17, kDishFront, kCarried = 20, kSplashes = 25 };

/// The middle of the glass bowl's rim. Each step has a bowl of its own there, and takes over unnoticed.
constexpr Vec2 kBowl{0.1f, -1.05f};
constexpr Vec2 kBowlFloor{0, -1.72f};

struct GlassBowl {
    Node* node;
    SpriteRenderer* shadow;
    std::array<Ref<Skeleton>, 2> halves;
};

GlassBowl AddGlassBowl(const BaseLifeCycle* step, std::string_view animation) {
    Node* home = step->GetNode()->AddChild("bowlHome", kBowl);
    Node* node = home->AddChild("bowl");
    // The shadow hangs from the home node and not from the bowl, so moving or tipping the bowl
    // doesn't take it along.
    return {node,
            AddShadow(home, {0, -1.84f}, 3),
            {AddProp(node, "eating/puree/bowl_back", kBowlBack, animation),
             AddProp(node, "eating/puree/bowl_front", kBowlFront, animation)}};
}

/// The steamed pieces of a pair, heaped on the floor of the bowl.
void AddSteamedFruit(Node* fruitParent, int pair) {
    // Measured from the bowl's floor, uppermost pieces first; the lowest lie 0.38 above it.
    constexpr std::array<Vec2, 11> kHeap{Vec2{-0.4f, 1.84f}, {0.46f, 1.8f},   {-1.3f, 1.26f},  {-0.44f, 1.3f},
                                         {0.44f, 1.26f},     {1.3f, 1.3f},    {-0.92f, 0.76f}, {0, 0.82f},
                                         {0.92f, 0.76f},     {-0.42f, 0.38f}, {0.42f, 0.38f}};
    const std::vector<std::string> pictures = FruitPiecePictures(pair);
    Node* group = fruitParent->AddChild("fruit");
    for (std::size_t i = 0; i < kHeap.size(); ++i) {
        const std::string picture = pictures[i % pictures.size()] + "_steamed";
        Node* look = AddPicture(group->AddChild("piece", kHeap[i]), picture, {0, 0}, kFruit)->GetNode();
        look->SetLocalScale(1.5f);
        // Gives seven tilts from -30 to 30 before repeating: i = 0 gives -30, 1 gives 20, 2 gives
        // 0. The cast comes before the subtraction, as 0 - 30 would wrap round in the unsigned
        // type of i.
        look->SetLocalRotation(static_cast<float>(i * 5 % 7) * 10 - 30);
    }
    group->SetActive(false);
}

void AddBlenderStep(CommonStage* stage) {
    auto* step = AddStep<Eating0404Blender>(stage);
    Node* root = step->GetNode();
    const GlassBowl bowl = AddGlassBowl(step, "idle");
    step->bowl = bowl.halves;
    step->fruitParent = bowl.node->AddChild("fruitParent", kBowlFloor);
    for (const int pair : EatingStageData::FRUIT_INDEX) AddSteamedFruit(step->fruitParent, pair);
    step->effect = {AddParticles(bowl.node, "eating/puree/whisked", {0, -0.5f}, kJuice)->GetNode(),
                    AddParticles(bowl.node, "eating/puree/whisked_glints", {0, -0.3f}, kSplashes)->GetNode()};
    step->SetBlenderEffect(false);

    Node* home = root->AddChild("blenderParent", {3.7f, 0.8f});
    step->shadow = AddShadow(home, {0, -2}, 1.6f);
    // Invisible at first, because the blender starts away from its holder, at kOutOfView.
    step->shadow->color.a = 0;
    step->obj = AddProp(home, "eating/puree/blender", kCarried, "idle", {kOutOfView, 0});
    WireTouch(MakeDraggable(step->obj->GetNode(), {1.8f, 4.3f}), step);

    constexpr Vec2 kGrip{3.4f, 4.8f};
    constexpr Vec2 kTravel{1.3f, 0.5f};
    constexpr Vec2 kInBowl = kBowl + Vec2(0, 0.75f);
    step->wideGrip = AddZone(step->obj->GetNode(), "wideGrip", {0, 0}, kGrip);
    step->wideGrip->SetEnabled(false);
    step->state01Pos = root->AddChild("state01Pos", kInBowl);
    // Larger than the grip by kTravel: 4.7 by 5.3 leaves a centred grip 0.65 of room on either
    // side and 0.25 above and below.
    step->boundary = AddZone(root, "boundary", kInBowl, kGrip + kTravel);
    constexpr Vec2 kHandle = kInBowl + Vec2(0, 1.4f);
    constexpr Vec2 kStir{0.6f, 0};
    step->hand = AddBackAndForthGuide(root, kHandle - kStir, kHandle + kStir, kSplashes + 1)->GetNode();
}

void AddBottleStep(CommonStage* stage) {
    auto* step = AddStep<Eating0404Bottle>(stage);
    const GlassBowl bowl = AddGlassBowl(step, "empty");
    step->bowl = bowl.halves;
    step->fruitParent = bowl.node->AddChild("fruitParent", kBowlFloor);
    for (const char* variant : EatingStageData::kPureeVariants) {
        Node* puree = step->fruitParent->AddChild(variant);
        AddPicture(puree, fmt::format("eating/puree/puree_top@{}", variant), {0, 1.22f}, kFruit);
        AddPicture(puree, fmt::format("eating/puree/puree_body@{}", variant), {0, 0}, kFruit);
        puree->SetActive(false);
    }

    step->parent = AddSlidingHolder(step->GetNode(), "bottleParent", {4.2f, -1.7f});
    step->shadow = AddShadow(step->parent, {0, -1.08f}, 2);
    step->obj = step->parent->AddChild("bottle");
    step->bottle = {AddProp(step->obj, "eating/puree/flask_back", kCarried),
                    AddProp(step->obj, "eating/puree/flask_front", kCarried + 1)};
    step->heldScale = 1.1f;
    step->returnSeconds = 0.5f;
    WireTouch(MakeDraggable(step->obj, {2, 2.6f}), step);

    step->target = AddZone(bowl.node, "target", {0.6f, 1.5f}, {5, 5.4f}, {-0.6f, -1});
    step->cue = bowl.node;
    // Shares the juice's order, so the trickle falls behind the front glass.
    step->effObject = AddIdleParticles(bowl.node, "eating/puree/juice_trickle", {0.14f, 1.05f}, kJuice);
}

void AddPlateStep(CommonStage* stage) {
    auto* step = AddStep<Eating0404Plate>(stage);
    Node* root = step->GetNode();
    const GlassBowl bowl = AddGlassBowl(step, "idle");
    step->obj = bowl.node;
    step->bowlSk = bowl.halves;
    step->shadow = bowl.shadow;
    step->heldScale = 1;
    WireTouch(MakeDraggable(step->obj, {4, 2.5f}, {0, -0.75f}), step);
    // Keeps the bowl's height, so it differs from the bowl's home only in x: -1.8 instead of 0.1.
    step->bowlPos = root->AddChild("bowlPos", {-1.8f, kBowl.y});
    step->platePos = root->AddChild("platePos", {kBowl.x, 0});

    step->parent = AddSlidingHolder(root, "plate", {3, -1.8f});
    // Not kept in step->shadow, which belongs to the bowl, the part that is dragged here.
    AddShadow(step->parent, {0, -1.02f}, 2.3f);
    // The dish's back at 14 lies between the bowl's halves, while its front at 18 covers them
    // both.
    step->plate = {AddSkeleton(step->parent, "eating/puree/dish_back", {0, 0}, kJuice),
                   AddSkeleton(step->parent, "eating/puree/dish_front", {0, 0}, kDishFront)};
    step->target = AddZone(step->parent, "target", {-2.02f, 2.45f}, {5.6f, 5.6f}, {2.2f, -1.2f});
    step->cue = step->plate[0]->GetNode();

    step->mask = AddMask(step->parent, "eating/puree/block", {0, -0.8f});
    step->mask->GetNode()->SetLocalScale({1.2f, 1.3f});
    step->mask->SetEnabled(false);
    // Index 1 is the front half, by the order in AddGlassBowl. Once the mask is enabled, this half
    // shows only outside it; the back half is not tied to the mask.
    step->bowlSk[1]->ShowOutside({step->mask});
}

}  // namespace

void AddBlendingStage(StageManager* manager) {
    auto* stage = AddKitchenStage<CommonBabyStage>(manager);
    AddBlenderStep(stage);
    AddBottleStep(stage);
    AddPlateStep(stage);
}
