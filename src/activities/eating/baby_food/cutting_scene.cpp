/*
 * Builds a kitchen stage with three steps: a carrot to peel and cut, broccoli to pull apart, and
 * meat to cut. Each step's function creates its nodes and stores them in the step's fields; the
 * steps later reach some of them by child index or by going up through parents, so the order and
 * nesting of nodes matter here. Carrot and meat share the cutting board and the piece tree, while
 * the broccoli uses a plate with walls and florets with rigid bodies.
 */
#include "activities/eating/baby_food/dish_staging.h"
#include "activities/eating/baby_food/eating0302_broccoli.h"
#include "activities/eating/baby_food/eating0302_carrot.h"
#include "activities/eating/baby_food/eating0302_meat.h"
#include "activities/eating/cutting/cutting_staging.h"
#include "activities/eating/eating_hosts.h"
#include "activities/eating/eating_scene.h"
#include "engine/physics/rigidbody.h"

namespace {

// kFloret has to stay last: the six florets take this value and the five after it.
enum Order {
    kShadow = CuttingOrder::Stain,
    kSkin = CuttingOrder::Food + 1,
    kLeaf,
    kSpin,
    kPeel,
    kPeeler,
    kShavings,
    kStalk,
    kFloret,
};

void AddSkin(Eating0302Carrot* step, Node* home) {
    constexpr float kLaneStartX = -2.2f;
    // A stroke ends a little short of the drawn tip, so that a finger that stops on the tip counts.
    constexpr float kLaneEndX = 2.0f;
    constexpr float kLaneGap = 0.42f;
    // The lanes hang from the carrot's home and stay still when the carrot hops, while masks and
    // skin hang from the carrot and move with it.
    step->peelerPosParent = home->AddChild("lanes");
    step->peelerMaskPosParent = step->carrot01->AddChild("masks");
    Node* skin = step->carrot01->AddChild("skin");
    for (int i = 0; i < Eating0302Carrot::kLanes; ++i) {
        // The lanes run together towards the tip.
        const Vec2 start{kLaneStartX, kLaneGap * static_cast<float>(1 - i)};
        // Children are placed relative to their lane, hence the subtraction of the start. Lane 0
        // starts at (-2.2, 0.42), bends at (-0.1, 0.42) and ends at (2, 0.042), so its children
        // lie at (2.1, 0) and (4.2, -0.378). The step takes child 0 as the bend and child 1 as the
        // end, so keep them in this order.
        Node* lane = step->peelerPosParent->AddChild("lane", start);
        lane->AddChild("control", Vec2((kLaneStartX + kLaneEndX) / 2, start.y) - start);
        lane->AddChild("end", Vec2(kLaneEndX, start.y * 0.1f) - start);

        SpriteMask* mask = AddMask(step->peelerMaskPosParent, BabyFood("peel_mask"), start);
        // Each strip of skin answers to its own mask only, so a stroke bares one lane and leaves
        // the others covered.
        AddPicture(skin, BabyFood(fmt::format("carrot_skin_{}", i)), {0, 0}, kSkin)->ShowOutside({mask});
    }
    step->carrotPeelAndMask = {skin, step->peelerMaskPosParent};
}

void AddPeeler(Eating0302Carrot* step) {
    Node* home = step->GetNode()->AddChild("peelerHome", {4.1f, -1.2f});
    // The tilt belongs to the home, so the peeler is back in its resting pose whenever its local
    // position and rotation are zero.
    home->SetLocalRotation(-48);
    step->peeler = AddPicture(home, BabyFood("peeler"), {0, 0}, kPeeler)->GetNode();
    step->peeler->SetX(kOutOfView);
    WireTouch(MakeSwipeable(step->peeler, {2.4f, 2.5f}, {0.4f, -0.55f}), step);

    step->carrotPeel = AddPicture(step->GetNode(), BabyFood("peel"), {kOutOfView, 0}, kPeel)->GetNode();
    // Both anchors are children of the peeler and travel with it; the strip slides from the first
    // to the second during a stroke.
    step->carrotPeelPos = {step->peeler->AddChild("peelStart"),
                           step->peeler->AddChild("peelEnd", {0, 0.08f})};
    step->effect = {AddIdleParticles(step->peeler, BabyFood("shavings"), {0, 0}, kShavings),
                    AddIdleParticles(step->peeler, BabyFood("carrot_specks"), {0, 0}, kShavings)};
}

void AddCarrot(Eating0302Carrot* step) {
    AddCuttingBoard(step);
    step->cutSound = "meal_1_cut_carrot";
    step->cutEffect = EatingEffect::CarrotCut;

    Node* home = step->GetNode()->AddChild("carrotHome", kBoardPlace);
    step->carrot01 = home->AddChild("carrot", {14, 5});
    AddPieceTree(step, step->carrot01, BabyFood("carrot"), {1.4f, 1});
    step->leaf = AddProp(step->carrot01, BabyFood("carrot_top"), kLeaf, "idle", {-1.95f, 0});
    step->spinEffect = AddPicture(step->carrot01, BabyFood("carrot_spin"), {0, 0}, kSpin);
    step->spinEffect->SetEnabled(false);
    // AddSkin hangs its nodes on carrot01, which must be set by now.
    AddSkin(step, home);
    AddPeeler(step);
}

void AddMeat(Eating0302Meat* step) {
    AddCuttingBoard(step);
    step->cutSound = "meal_2_cut_meat";
    step->cutEffect = EatingEffect::MeatCut;

    step->meat01 = step->GetNode()->AddChild("meatHome", kBoardPlace)->AddChild("meat", {0, 8.5f});
    AddPieceTree(step, step->meat01->AddChild("body"), BabyFood("meat"), {1.3f, 1.6f});
}

struct Floret {
    /// From the middle of the head.
    Vec2 position;
    // Positive on the left and negative on the right, so that the florets lean away from the
    // middle.
    float degrees;
};

constexpr std::array<Floret, Eating0302Broccoli::kFlorets> kFlorets{{{{-1.3f, 0.72f}, 48},
                                                                     {{-0.88f, 1.56f}, 22},
                                                                     {{0.88f, 1.56f}, -22},
                                                                     {{0, 1.95f}, 0},
                                                                     {{1.3f, 0.72f}, -48},
                                                                     {{0, 0.92f}, 0}}};

void AddFloret(Eating0302Broccoli* step, Node* head, int index) {
    constexpr Vec2 kStem{0, -0.9f};
    const Floret& place = kFlorets[index];
    // It stretches upwards from the foot of its stem.
    Node* shape = head->AddChild("stretch", place.position + kStem)->AddChild("shape");
    // Takes back the offset of the stem, so that the floret stands at its listed position although
    // it is scaled about a point 0.9 below. Floret 3 has its stretch node at (0, 1.05) and itself
    // at (0, 1.95). The step finds the shape two parents above the floret and the stretch three
    // above, so no level may be added or dropped.
    Node* holder = shape->AddChild("holder", -kStem);
    holder->SetLocalRotation(place.degrees);

    const auto& fallenOrders = Eating0302Broccoli::ORDERINDEX;
    // Keeps the florets in the same order among themselves as after their fall. The lowest fallen
    // order is 30, so floret 3 gets kFloret and floret 0, with 33, gets kFloret + 3.
    const int order = kFloret + fallenOrders[index] - std::ranges::min(fallenOrders);
    Node* floret = AddPicture(holder, BabyFood("floret"), {0, 0}, order)->GetNode();
    floret->SetName(std::to_string(index));
    WireTouch(MakeSwipeable(floret, {1.3f, 1.15f}), step);
    floret->Add<CircleCollider>(0.5f);
    // Outwards and up: floret 0, at x -1.3, gets -0.78 sideways, and the middle ones go straight
    // up.
    floret->Add<Rigidbody>()->startVelocity = {place.position.x * 0.6f, 2.5f};
    step->broccolis[index] = floret;
    // Drop looks up the place by the floret's index, so there must be one for each, and
    // platePosParent must exist before the first floret is added.
    step->platePosParent->AddChild("place");
}

void AddBroccoli(Eating0302Broccoli* step) {
    constexpr Vec2 kPlate{0.9f, -2.25f};
    constexpr Vec2 kHead{0, 1.25f};
    Node* root = step->GetNode();
    step->plate = AddSlidingHolder(root, "plate", kPlate);
    AddPicture(step->plate, "eating/shadow", {0, -0.85f}, kShadow)->GetNode()->SetLocalScale({2.6f, 2});
    AddPicture(step->plate, BabyFood("platter"), {0, 0}, CuttingOrder::Plate);
    // The walls are unseen: they keep the florets on the plate.
    step->plate->Add<Barrier>(
        std::vector<Vec2>{{-3.2f, 6}, {-2.4f, 0}, {-1.6f, -0.4f}, {1.6f, -0.4f}, {2.4f, 0}, {3.2f, 6}});
    step->platePosParent = step->plate->AddChild("places");

    // This is (0.9, -1), the spot that the head takes when the broccoli is at its home. It hangs
    // from the root so that it doesn't move with the broccoli.
    step->point = root->AddChild("point", kPlate + kHead);
    step->broccoliBody = root->AddChild("broccoliHome", kPlate)->AddChild("broccoli", {0, -7.5f});
    AddPicture(step->broccoliBody, BabyFood("stalk"), {0, 0}, kStalk);
    Node* head = step->broccoliBody->AddChild("head", kHead);
    for (int i = 0; i < Eating0302Broccoli::kFlorets; ++i) AddFloret(step, head, i);

    const HandsGuideDrag* guide = AddDragGuide(root, {0, 0}, {0, 1}, CuttingOrder::Hand);
    step->hand = guide->GetNode();
    step->handPos = {guide->startSpot, guide->endSpot};
}

}  // namespace

void AddCuttingStage(StageManager* manager) {
    auto* stage = AddKitchenStage<EatingStage03_2>(manager);
    AddCarrot(AddStep<Eating0302Carrot>(stage));
    AddBroccoli(AddStep<Eating0302Broccoli>(stage));
    AddMeat(AddStep<Eating0302Meat>(stage));
}
