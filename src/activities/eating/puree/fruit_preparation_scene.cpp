/*
 * Builds the stage on which fruit is prepared, with one step each for apple, banana, avocado and
 * lemon. Each builder creates the nodes, pictures, zones and skeletons, stores them in the step's
 * fields and wires the touches to its handlers. Parents matter as much as positions: what hangs
 * from a prop leaves with it, and a routine that moves something to local zero relies on its
 * holder to mark the resting place.
 */
#include "activities/eating/cutting/cutting_staging.h"
#include "activities/eating/eating_hosts.h"
#include "activities/eating/eating_scene.h"
#include "activities/eating/puree/eating0402_apple.h"
#include "activities/eating/puree/eating0402_avocado.h"
#include "activities/eating/puree/eating0402_banana.h"
#include "activities/eating/puree/eating0402_lemon.h"
#include "engine/physics/rigidbody.h"
#include "framework/gestures/stay_in_view.h"

namespace {

// Runs from the back to the front. The fixed numbers leave 16 free between kStream and
// kBottleFront, where the lemon squeezer goes while it pours.
enum Order {
    kMachine = CuttingOrder::Food - 1,
    kFruit,
    kPeel,
    kTool,
    kKnob,
    kBottleBack = 14,
    kStream,
    kBottleFront = 17,
    kCarried = 20,
    kOnCarried,
    kDrops,
    kGuide = CuttingOrder::Hand,
};

SpriteRenderer* AddStain(CuttingStep* step, Vec2 position) {
    // Made with the first stain, so `board` must be set by then; later stains share the node.
    if (!step->boardStains) step->boardStains = step->board->AddChild("stains");
    SpriteRenderer* stain =
        AddPicture(step->boardStains, "eating/puree/juice_stain", position, CuttingOrder::Stain);
    // Transparent and small until SpreadStain is called for it.
    stain->color.a = 0;
    stain->GetNode()->SetLocalScale(0.2f);
    return stain;
}

void AddAppleStep(CommonStage* stage) {
    auto* step = AddStep<Eating0402Apple>(stage);
    AddCuttingBoard(step);
    step->cutSound = "puree_1_apple_cut";
    step->cutEffect = EatingEffect::AppleCut;
    step->plateWaveRatio = 0.8f;
    step->appleStain = {AddStain(step, {-1.3f, -0.55f}), AddStain(step, {1.3f, 0.25f})};

    // Placed so that the apple's move brings it to the board.
    Node* group = step->GetNode()->AddChild("appleParent", kBoardPlace + Vec2(0.71f, 2.07f));
    // LayOnBoard takes the apple from here to (-0.71, -1.72) in the same group, which is
    // kBoardPlace + (0, 0.35).
    constexpr Vec2 kApple{0.6f, -0.95f};
    step->shadow = AddShadow(group, kApple + Vec2(0, -1.04f), 2.2f);
    step->apple = AddSkeleton(group, "eating/puree/apple", kApple, kPeel);
    // The pieces are drawn lying down.
    Node* flesh = step->apple->GetNode()->AddChild("flesh");
    // LayOnBoard turns the apple to -90, which cancels this, so the pieces end up as they were
    // drawn.
    flesh->SetLocalRotation(90);
    AddPieceTree(step, flesh, "eating/puree/apple", {2, 1.1f});

    step->knife = AddSkeleton(group, "eating/puree/knife", kApple, kTool);
    step->shavings = AddParticles(group, "eating/puree/shavings", kApple + Vec2(-1.1f, 0), kDrops)->GetNode();
    step->shavings->SetActive(false);
    // One order below the fruit, so the machine stands behind the apple. The crank and its arrows
    // hang from it and leave with it.
    step->peeler = AddSkeleton(group, "eating/puree/peeler", kApple, kMachine);

    constexpr Vec2 kHub{2.8f, 0.5f};
    step->center = AddPicture(step->peeler->GetNode(), "eating/puree/crank", kHub, kTool)->GetNode();
    // A child of the hub, 1.12 from its middle, so turning the hub carries the handle round.
    step->stick = AddPicture(step->center, "eating/puree/crank_knob", {1.12f, 0}, kKnob)->GetNode();
    WireTouch(MakeSwipeable(step->stick, {1.8f, 1.8f}), step);
    step->arrows = AddTurnArrows(step->peeler->GetNode(), kHub, kTool, 1.3f);
}

/// Each line has a zone, a stain and a slice; one more slice is what is left at the end.
void AddBananaCuts(Eating0402Banana* step, Vec2 lying) {
    // The zones are 1.4 wide but the lines only 0.8 apart, so neighbours overlap by 0.6. OnStroke
    // therefore asks only the zone of the current line.
    constexpr std::array<Vec2, 4> kLines{Vec2{-1.2f, 0.04f}, {-0.4f, -0.16f}, {0.4f, -0.16f}, {1.2f, 0.04f}};
    constexpr std::array<Vec2, 5> kHeap{
        Vec2{-0.4f, 0.36f}, {0.4f, 0.36f}, {-0.78f, -0.1f}, {0.78f, -0.1f}, {0, -0.16f}};
    // Where the slices fall: SetBananaPieceAni brings each one to local zero in its holder.
    constexpr std::array<Vec2, 5> kFallen{
        Vec2{-2.2f, -0.3f}, {-1.2f, -0.48f}, {-0.2f, -0.5f}, {0.8f, -0.44f}, {1.8f, -0.3f}};
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        step->cutLine[i] = AddZone(step->GetNode(), "cutLine", lying + kLines[i], {1.4f, 3.2f});
        step->cutLineSprite[i] =
            AddPicture(step->cutLine[i]->GetNode(), "eating/puree/cut_line", {0, 0}, kTool);
        step->cutLineSprite[i]->GetNode()->SetActive(false);
        step->stain[i] = AddStain(step, {kLines[i].x - 0.3f, i % 2 == 0 ? 0.1f : -0.2f});
    }
    for (std::size_t i = 0; i < kHeap.size(); ++i) {
        Node* holder = step->pieceParent->AddChild("holder", kFallen[i]);
        Node* slice = AddPicture(holder, "eating/puree/banana_slice", {0, 0}, kTool)->GetNode();
        AddToHeap(step, slice, kHeap[i]);
        slice->SetPosition(lying + Vec2(-1.6f + 0.8f * static_cast<float>(i), 0));
        slice->SetLocalRotation(-90);
        slice->SetActive(false);
    }
}

void AddBananaStep(CommonStage* stage) {
    auto* step = AddStep<Eating0402Banana>(stage);
    Node* root = step->GetNode();
    AddCuttingBoard(step);

    constexpr Vec2 kStanding = kBoardPlace + Vec2(0.6f, 1.9f);
    step->banana01Parent = AddSlidingHolder(root, "banana", kStanding);
    step->bananaSk = AddSkeleton(step->banana01Parent, "eating/puree/banana", {0, 0}, kPeel);
    // Hangs from the skeleton, so it goes away with the peel.
    AddShadow(step->bananaSk->GetNode(), {-0.4f, -2.2f}, 1.5f)->sortingOrder = CuttingOrder::Stain;
    WireTouch(MakeSwipeable(step->bananaSk->GetNode(), {2.8f, 5}), step);

    // The hand first shows the pull on the peel; SetCutLine later moves both points to the current
    // line.
    step->handPath[0]->SetPosition(kStanding + Vec2(-0.2f, 1.7f));
    step->handPath[1]->SetPosition(kStanding + Vec2(0.1f, -0.8f));

    constexpr Vec2 kLying = kBoardPlace + Vec2(0, 0.4f);
    step->banana02Pos = root->AddChild("banana02Pos", kLying);
    // A child of the sliding holder, so the fruit comes in with its peel; LayOnBoard then moves it
    // alone to `banana02Pos`.
    step->banana02Parent = step->banana01Parent->AddChild("peeled");
    // Must stay the first child, which is the one LayOnBoard spins.
    SpriteRenderer* flesh = AddPicture(step->banana02Parent, "eating/puree/banana_flesh", {0, 0}, kFruit);

    // It covers all to its left, and carries the cut face that hides its hard edge.
    step->mask = root->AddChild("mask");
    SpriteMask* cutOff = AddMask(step->mask, "eating/puree/block", {-2, 0});
    cutOff->GetNode()->SetLocalScale({4, 2});
    // The flesh is drawn only outside the mask, so each cut, which moves the mask further right,
    // hides more of it.
    flesh->ShowOutside({cutOff});
    AddPicture(step->mask, "eating/puree/banana_face", {0, 0}, kPeel);
    step->mask->SetActive(false);
    AddBananaCuts(step, kLying);
}

struct Half {
    std::string picture;
    /// Where it comes to rest, from the middle of the whole fruit.
    float x;
};

/// The board, the fruit on it, its halves and the hand.
void AddHalving(HalvingStep* step, const std::string& picture, float height,
                const std::array<Half, 2>& halves) {
    Node* root = step->GetNode();
    const Vec2 place = kBoardPlace + Vec2(0, height);
    step->board = AddWaitingBoard(root);
    // The holder marks the resting place, and the picture starts beside the view, kOutOfView away
    // from it.
    step->whole =
        AddPicture(root->AddChild("wholeParent", place), picture, {kOutOfView, 0}, kFruit)->GetNode();
    WireTouch(MakeSwipeable(step->whole, {4, 5}, {0, 0.4f}), step);
    for (std::size_t i = 0; i < halves.size(); ++i) {
        Node* holder = root->AddChild("halfParent", place + Vec2(halves[i].x, 0));
        // A half with an x of 1.3 starts 0.91 back from its holder, just 0.39 from the middle of
        // the fruit, and so has room to move apart.
        step->halves[i] = AddPicture(holder, halves[i].picture, {-0.7f * halves[i].x, 0}, kFruit)->GetNode();
        step->halves[i]->SetActive(false);
    }
    step->hand = AddDragGuide(root, place + Vec2(0, 1.4f), place + Vec2(0, -1.1f), kGuide)->GetNode();
}

void AddAvocadoStep(CommonStage* stage) {
    auto* step = AddStep<Eating0402Avocado>(stage);
    Node* root = step->GetNode();
    // The order matters: UseHalves keeps the first half for the spoon and sends the second, which
    // lies on the left, away to the left.
    AddHalving(step, "eating/puree/avocado", 0.8f,
               {Half{"eating/puree/avocado_half", 1.3f}, Half{"eating/puree/avocado_half_stone", -1.3f}});
    step->halvingSound = "puree_3_avocado_half";
    step->avocadoTarget = AddZone(root, "avocadoTarget", kBoardPlace + Vec2(0.3f, 0.9f), {4, 4.6f});

    step->plate = AddWaitingPlate(root);
    // The walls go on unseen above the rim, so that no scoop rolls off.
    step->plate->Add<Barrier>(
        std::vector<Vec2>{{-1.25f, 3}, {-1.25f, 0}, {-0.5f, -0.26f}, {0.5f, -0.26f}, {1.25f, 0}, {1.25f, 3}});
    step->plateTarget = AddZone(step->plate, "plateTarget", {0, 0.8f}, {4.4f, 4.6f}, {0.4f, 0});
    step->spoonPos = step->plate->AddChild("spoonPos", {0.35f, 1.4f});

    // The spoon's home: Deliver brings it back to local zero here.
    Node* home = root->AddChild("spoonParent", kBoardPlace + Vec2(3.1f, 0.9f));
    step->spoon = AddProp(home, "eating/puree/spoon", kCarried, "idle", {kOutOfView, 0});
    WireTouch(MakeDraggable(step->spoon->GetNode(), {3, 1.9f}, {0.15f, 0.1f}),
              step->Bind(&Eating0402Avocado::OnClickSpoon), {},
              step->Bind(&Eating0402Avocado::OnReleaseSpoon));
    step->spoon->GetNode()->Add<StayInView>();
    Node* load = step->spoon->GetNode()->AddChild("load");
    // Keeps the scoops on the moving spoon until Deliver gives each a new parent on the plate.
    step->spoon->Follow("hollow", load);

    constexpr std::array<Vec2, 3> kHollows{Vec2{0, 0.34f}, {-0.42f, -0.6f}, {0.42f, -0.6f}};
    // Each scoop gets its own sideways speed, as all three slots on the plate are at the same
    // place.
    constexpr std::array<float, 3> kTossed{-0.4f, 1.9f, 0.7f};
    for (std::size_t i = 0; i < kHollows.size(); ++i) {
        // A child of the kept half, so Dig finds it in the right place after that half has moved
        // to the middle.
        step->dig[i] =
            AddPicture(step->halves[0], "eating/puree/avocado_hollow", kHollows[i], kPeel)->GetNode();
        step->dig[i]->SetActive(false);
        step->scoops[i] = AddPicture(load, "eating/puree/avocado_scoop", {0, 0.2f}, kOnCarried)->GetNode();
        step->scoops[i]->Add<CircleCollider>(0.33f);
        step->scoops[i]->Add<Rigidbody>()->startVelocity = {kTossed[i], 0};
        step->scoops[i]->SetActive(false);
        step->fillingPos[i] = step->plate->AddChild("fillingPos");
    }
}

void AddLemonStep(CommonStage* stage) {
    auto* step = AddStep<Eating0402Lemon>(stage);
    Node* root = step->GetNode();
    AddHalving(step, "eating/puree/lemon", 0.45f,
               {Half{"eating/puree/lemon_half", -0.85f}, Half{"eating/puree/lemon_half", 0.85f}});
    // Both halves use the same picture, so this one is mirrored.
    step->halves[0]->Get<SpriteRenderer>()->flipX = true;
    step->halvingEffect = EatingEffect::LemonHalved;
    step->halvingSound = "puree_4_lemon_half";

    // The half is turned a quarter on its way to the squeezer.
    step->squeezLemon = AddProp(step->halves[1], "eating/puree/lemon", kOnCarried);
    Node* rind = step->squeezLemon->GetNode();
    // UseHalves turns the half to 90, which brings the skeleton upright.
    rind->SetLocalRotation(-90);
    rind->SetActive(false);
    WireTouch(MakeSwipeable(rind, {3.8f, 3.2f}, {0, 0.2f}), step->Bind(&Eating0402Lemon::OnClickLemon),
              step->Bind(&Eating0402Lemon::OnDragLemon), step->Bind(&Eating0402Lemon::OnReleaseLemon));

    constexpr Vec2 kSqueezing{0.6f, -1.7f};
    step->squeezer = AddProp(root->AddChild("squeezerParent", kSqueezing), "eating/puree/squeezer", kCarried,
                             "idle", {kOutOfView, 0});
    Node* jug = step->squeezer->GetNode();
    WireTouch(MakeDraggable(jug, {3.4f, 2.9f}, {-0.1f, 0.3f}), step->Bind(&Eating0402Lemon::OnClickSqueezer),
              {}, step->Bind(&Eating0402Lemon::OnReleaseSqueezer));
    step->squeezerShadow = AddShadow(jug, {0, -1.04f}, 2.7f);
    step->squeezerLemonPos = jug->AddChild("lemonPos", {0, 0.72f});
    step->particle = AddIdleParticles(step->squeezerLemonPos, "eating/puree/squirts", {0, 0}, kDrops);
    // At the height of kSqueezing and 2.2 further left, so BringBottle has to move the squeezer
    // only along x.
    step->squeezerPos = root->AddChild("squeezerPos", {-1.6f, kSqueezing.y});
    // Flattened, so that the arrows go round the lemon, with the near one to the left.
    Node* ring = root->AddChild("ring", kSqueezing + Vec2(0, 1.3f));
    ring->SetLocalScale({1, 0.6f});
    step->arrows = AddTurnArrows(ring, {0, 0}, kGuide, 1.65f);

    step->bottle = AddSlidingHolder(root, "bottle", {3, kSqueezing.y});
    AddShadow(step->bottle, {0, -1.08f}, 2);
    // Orders 14 and 17 take the stream (15) and the pouring squeezer (16) between them.
    step->bottleSk = {AddProp(step->bottle, "eating/puree/flask_back", kBottleBack, "empty"),
                      AddProp(step->bottle, "eating/puree/flask_front", kBottleFront, "empty")};
    step->bottleTarget = AddZone(step->bottle, "bottleTarget", {0, 1}, {5.4f, 5.4f});
    step->squeezerBottlePos = step->bottle->AddChild("squeezerBottlePos", {-2.32f, 1.5f});
    step->effect = AddParticles(step->bottle, "eating/puree/juice_stream", {0, 1.36f}, kStream)->GetNode();
    // Pour shows it for 1.5 seconds.
    step->effect->SetActive(false);
}

}  // namespace

// The entry to the builders above, which have internal linkage and cannot be called from
// elsewhere.
void AddFruitPreparationStage(StageManager* manager) {
    auto* stage = AddKitchenStage<EatingStage04_2>(manager);
    // In the order of the fruits' bits.
    AddAppleStep(stage);
    AddBananaStep(stage);
    AddAvocadoStep(stage);
    AddLemonStep(stage);
}
