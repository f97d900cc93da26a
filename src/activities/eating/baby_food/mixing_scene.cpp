/*
 * Builds the stage in which the ingredients go into the blender, are blended and end up in the
 * baby's bowl. The blender is built once and its nodes are shared: the dishes are emptied at its
 * mouth, the mixing step shakes it and takes out its jar, and the serving step carries that jar.
 * What one step does to a shared node is therefore still there for the next.
 */
#include "activities/eating/baby_food/dish_staging.h"
#include "activities/eating/baby_food/eating0304_bowl.h"
#include "activities/eating/baby_food/eating0304_mix.h"
#include "activities/eating/baby_food/ingredient_steps.h"
#include "activities/eating/eating_scene.h"
#include "engine/physics/rigidbody.h"

namespace {

// The gap between the jar's back at 12 and its front at 16 is needed: the ingredient steps put a
// tipped plate at 13, falling pieces at 14 and a pouring dish at 15. The lid follows at 17, and a
// carried dish at 20 has its pieces at 21, in front of everything here.
enum Order {
    kBase = 6,
    kOffButton,
    kOnButton,
    kBowl,
    kJarBack = 12,
    kJarFront = 16,
    kLid,
    kDish = 20,
    kPiece
};

/// Where the blender stands, and from there the middle of its jar.
constexpr Vec2 kBlenderPlace{-0.4f, -3.2f};
constexpr Vec2 kJar{0, 2.45f};
constexpr float kJarHalfHeight = 1.1f;
/// Cooking has shrunk the pieces.
constexpr float kPieceScale = 0.8f;

struct Blender {
    Node* node;
    Node* jar;
    Skeleton* front;
    Node* contents;
    Collider* mouth;
};

Blender AddBlender(Node* stage) {
    // The jar hangs below the base, so it shakes with the blender until the mixing step gives it
    // another parent.
    Node* node = AddPicture(stage, BabyFood("blender_base"), kBlenderPlace, kBase)->GetNode();
    Node* jar = AddProp(node, BabyFood("jar_back"), kJarBack, "idle", kJar)->GetNode();
    // The walls go on unseen above the rim, to catch what is poured wide.
    jar->Add<Barrier>(
        std::vector<Vec2>{{-1.3f, 4}, {-0.98f, 1.2f}, {-0.98f, -0.98f}, {0.98f, -0.98f}, {0.98f, 1.2f}});
    return {node, jar, AddProp(jar, BabyFood("jar_front"), kJarFront), jar->AddChild("contents", {0, -0.2f}),
            AddZone(jar, "target", {1.4f, 2.4f}, {4.6f, 5.4f}, {-1.3f, -1.4f})};
}

void AddTipped(TippedIngredientStep* step, const Blender& blender, const std::vector<std::string>& pictures) {
    step->pieceParent = AddPieces(AddPlate(step, "eating/plate", kDish), pictures, kPiece, kPieceScale);
    // The pieces move below the contents when tipped, and this is the node that the blending later
    // shrinks.
    step->mixerParent = blender.contents;
    step->target = blender.mouth;
    step->cue = blender.jar;
}

void AddPoured(PouredIngredientStep* step, const Blender& blender, std::string_view rig) {
    // `Pour` reads the skeleton from the dish itself, so the dragged node must be the one that
    // carries it.
    step->obj = AddProp(AddDishHolder(step, 0.82f, 1.7f), BabyFood(rig), kDish)->GetNode();
    WireTouch(MakeDraggable(step->obj, {2.4f, 2.1f}), step);
    step->mixerFront = blender.front;
    step->target = blender.mouth;
    step->cue = blender.jar;
}

void AddBlending(Eating0304Mix* step, const Blender& blender) {
    constexpr Vec2 kButton{0, 0.62f};
    Node* stage = step->GetNode()->Parent();
    step->mixer = blender.node;
    step->bowl = blender.jar;
    step->mixerFront = blender.front;
    step->vegePos = blender.contents;
    // The rim is at 2.45 + 1.1 = 3.55 above the blender's origin, and the lid waits at 9.
    step->target = blender.node->AddChild("rim", kJar + Vec2(0, kJarHalfHeight));
    step->obj = AddPicture(blender.node, BabyFood("blender_lid"), {0, 9}, kLid)->GetNode();

    step->offButton = AddPicture(blender.node, "eating/button_off", kButton, kOffButton);
    step->onButton = AddPicture(blender.node, "eating/button_on", kButton, kOnButton);
    // Only the picture is switched off; its node stays active, and carries the touch.
    step->onButton->SetEnabled(false);
    WireTouch(MakeTappable(step->onButton->GetNode(), {2.2f, 1.6f}),
              step->Bind(&Eating0304Mix::OnClickOnButton));

    step->endPos = stage->AddChild("jarPlace", {3.9f, -1.5f});
    step->shadow = AddShadow(step->endPos, {0, -kJarHalfHeight - 0.1f}, 2.7f);
    // The shadow is unseen until the jar has been set down on its place.
    step->shadow->color.a = 0;
}

// Reads the jar, its front, its place and its shadow from the mixing step, so `AddBlending` must
// have filled them in before.
void AddServing(Eating0304Bowl* step, const Eating0304Mix& blending) {
    step->obj = blending.bowl;
    step->objFront = blending.mixerFront;
    step->endBowlPos = blending.endPos;
    step->shadow = blending.shadow;
    WireTouch(MakeDraggable(step->obj, {3, 2.6f}, {0.2f, 0}), step);

    step->plateParent = AddSlidingHolder(step->GetNode(), "plateParent", {-0.5f, -1.75f}, -kOutOfView);
    AddShadow(step->plateParent, {0, -1.3f}, 2.8f);
    step->plate = AddProp(step->plateParent, BabyFood("bowl"), kBowl);
    step->target = AddZone(step->plateParent, "target", {0.9f, 2.6f}, {4.4f, 5.4f}, {-0.9f, -1.5f});
    step->cue = step->plate->GetNode();
}

}  // namespace

void AddMixingStage(StageManager* manager) {
    auto* stage = AddKitchenStage<CommonBabyStage>(manager);
    const Blender blender = AddBlender(stage->GetNode());
    AddTipped(AddStep<Eating0304Vege>(stage), blender, {"sprig_cooked", "slice_cooked"});
    AddTipped(AddStep<Eating0304Meat>(stage), blender, MeatChunks("_cooked"));
    AddPoured(AddStep<Eating0304Rice>(stage), blender, "rice_bowl");
    AddPoured(AddStep<Eating0304Water>(stage), blender, "cup");
    auto* blending = AddStep<Eating0304Mix>(stage);
    AddBlending(blending, blender);
    // The serving step comes last, as it opens the next stage instead of reporting done.
    AddServing(AddStep<Eating0304Bowl>(stage), *blending);
}
