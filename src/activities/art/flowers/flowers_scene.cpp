/*
 * Builds the flower stage: a workshop, one basket and the three steps that play on it. The basket
 * is made first and belongs to the stage, since the sorting fills it and the spray step then moves
 * it away. Each builder creates its step's nodes and hands them over through the step's public
 * fields. The steps reach many nodes by child index, so the order of the AddChild and AddPicture
 * calls matters.
 */
#include "activities/art/art_staging.h"
#include "activities/art/flowers/art02_discriminate.h"
#include "activities/art/flowers/art02_spray.h"
#include "activities/art/flowers/art02_trimming.h"

namespace {

// The flowers in the basket use orders 8 to 16, between these two pictures, so they seem to stand
// inside it.
constexpr int kBasketBackOrder = 6;
constexpr int kBasketFrontOrder = 20;
constexpr int kBinOrder = 6;
constexpr int kLyingOrder = 3;
constexpr int kBedOrder = 1;
constexpr int kTrayOrder = 2;
constexpr int kSprayOrder = 30;
constexpr int kHandOrder = 28;
// Holders start this far under their places, out of sight, until the step passes them to RiseIn.
constexpr float kBelow = -6;

constexpr Vec2 kBinPlace{-4.7f, -2.1f};
/// The basket stands within the narrowest view, which is 12.8 wide.
constexpr Vec2 kBasketPlace{4.25f, -2.2f};
constexpr float kBasketScale = 1.05f;

/// Where the flowers of the sorting lie: two rows of four, between the bin and the basket and clear of both.
constexpr std::array<Vec2, 8> kFlowerPlaces{Vec2(-2.8f, 1.5f), Vec2(-1.35f, 1.3f), Vec2(0.1f, 1.5f),
                                            Vec2(1.55f, 1.3f), Vec2(-2.8f, -0.9f), Vec2(-1.35f, -1.1f),
                                            Vec2(0.1f, -0.9f), Vec2(1.55f, -1.1f)};

// What the steps need of the shared basket: the node to move and the zone that tests a drop.
struct Basket {
    Node* basket;
    BoxCollider* zone;
};

Basket AddBasket(Node* stage) {
    Node* place = stage->AddChild("basket place", kBasketPlace);
    // The holder carries the size, since the basket's own scale springs back to 1 with each squash.
    Node* holder = place->AddChild("basket holder", {0, kBelow});
    holder->SetLocalScale(kBasketScale);
    BoxCollider* zone = AddZone(holder, "basket", Vec2(0), {3.6f, 3.4f}, {0, 0.4f});
    Node* basket = zone->GetNode();
    AddPicture(basket, "art/flowers/basket_back", Vec2(0), kBasketBackOrder);
    AddPicture(basket, "art/flowers/basket_front", {0, 0.02f}, kBasketFrontOrder);
    return {basket, zone};
}

void AddSortingStep(CommonStage* stage, const Basket& basket) {
    auto* step = AddStep<Art02Discriminate>(stage);
    Node* node = step->GetNode();

    Node* binHolder = node->AddChild("bin place", kBinPlace)->AddChild("bin holder", {0, kBelow});
    // The slots must match kBin and kBasket in the sorting step: 0 is the bin, 1 the basket.
    step->basket[0] = AddZone(binHolder, "bin", Vec2(0), {3, 3.4f}, {0, 0.9f});
    AddPicture(step->basket[0]->GetNode(), "art/flowers/bin", Vec2(0), kBinOrder);
    step->basket[1] = basket.zone;
    for (int i = 0; i < 5; ++i) {
        // Places run from x -1.1 to 1.1, with every second one 0.12 higher. As children of the
        // basket they follow its moves.
        step->basketPos.at(i) = basket.basket->AddChild(fmt::format("in basket {}", i),
                                                        {-1.1f + 0.55f * i, 0.9f + 0.12f * (i % 2)});
    }

    step->flowerPosParent = node->AddChild("places");
    for (const Vec2 place : kFlowerPlaces) step->flowerPosParent->AddChild("place", place);
    step->flowerParent = node->AddChild("flowers");
    for (int n = 0; n < ArtStageData::kSortedFlowers; ++n) {
        Node* container = step->flowerParent->AddChild("container");
        // Wilted pictures are numbered from 0, so flower 5 shows wilted_0. This relies on the
        // fresh flowers having the numbers 0 to 4.
        const bool fresh = ArtStageData::flowerCheck.at(n);
        const std::string picture =
            fresh ? fmt::format("art/flowers/fresh_{}", n) : fmt::format("art/flowers/wilted_{}", n - 5);
        Node* flower = AddPicture(container, picture, Vec2(0), kLyingOrder)->GetNode();
        // The sorting step gets the flower's number back from this name and looks it up in
        // flowerCheck.
        flower->SetName(std::to_string(n));
        WireTouch(MakeDraggable(flower, {1.3f, 2}, {0, -0.5f}), step);
        // Kept in a list as well, because Arrange moves the containers out of flowerParent.
        step->flowers.emplace_back(container);
    }
    for (int i = 0; i < ArtStageData::kSortedFlowers; ++i) {
        auto* mover = node->AddChild("flight")->Add<ArtBezierMove>();
        // SetBezier relies on this order: start, control point, end.
        mover->pos = {mover->GetNode()->AddChild("start"), mover->GetNode()->AddChild("control"),
                      mover->GetNode()->AddChild("end")};
        mover->GetNode()->SetActive(false);
        step->bezier.emplace_back(mover);
    }
    step->finishBasketPos = node->AddChild("basket aside", {-2.6f, -2.2f});
}

void AddSprayStep(CommonStage* stage, const Basket& basket) {
    auto* step = AddStep<Art02Spray>(stage);
    Node* node = step->GetNode();
    step->basket = basket.basket;

    step->stage = node->AddChild("bed", {0, -0.2f});
    step->zoomPos = {0, 0.3f};
    step->zoomScale = 1.3f;
    AddPicture(step->stage, "art/flowers/planter", {0, -0.55f}, kBedOrder)
        ->GetNode()
        ->SetLocalScale({0.62f, 0.7f});
    for (int i = 0; i < 5; ++i) {
        Node* bud = step->stage->AddChild(fmt::format("bud {}", i), {-2.6f + 1.3f * i, 0.75f});
        AddPicture(bud, "art/flowers/stalk", {0, 0.1f}, kBedOrder + 1);
        // Closed bud and bloom share this group, which the step rotates as the bloom's parent; the
        // stalk is outside it and stays still.
        Node* group = bud->AddChild("wobble");
        step->closedBuds.at(i) = AddPicture(group, "art/flowers/bud", Vec2(0), kBedOrder + 2);
        // One order below the closed bud and small, so the bloom waits behind it until it opens.
        Node* bloom =
            AddPicture(group, fmt::format("art/flowers/bloom_{}", i), Vec2(0), kBedOrder + 1)->GetNode();
        bloom->SetLocalScale(0.3f);
        step->blooms.at(i) = bloom->Add<CircleCollider>(1.8f);
    }

    step->tray = node->AddChild("tray place", {0, -2.75f})->AddChild("tray", {0, kBelow});
    // Added before the places so that it is the tray's child 0, which Land sets waving.
    AddPicture(step->tray, "art/flowers/tray", Vec2(0), kTrayOrder);
    for (int i = 0; i < 5; ++i)
        step->trayPos.at(i) = step->tray->AddChild("place", {-2.4f + 1.2f * i, 0.45f});

    step->hand = AddHelpingHand(node, {4.6f, -1.2f}, kHandOrder);
    step->parent = AddHandHolder(node, "spray", step->hand);
    step->bottle = AddSkeleton(step->parent, "art/flowers/spray", Vec2(0), kSprayOrder);
    step->obj = step->bottle->GetNode();
    // The step reads the nozzle as child 0 of the spray, so it has to come before any other child.
    // The mist hangs on it and moves with it.
    step->obj->AddChild("nozzle", {-0.8f, 0.62f});
    step->heldScale = kPressedScale;
    MakeDraggable(step->obj, {1.8f, 2.6f}, {0, -0.3f});
    WireTouch(step->obj->Get<UserInput>(), step);
    step->particle = AddParticles(step->obj->Child(0), "art/mist", Vec2(0), kSprayOrder + 1);
    step->particle->emitting = false;
}

void AddTrimmingStep(CommonStage* stage) {
    auto* step = AddStep<Art02Trimming>(stage);
    Node* node = step->GetNode();
    step->flowerPos = node->AddChild("forward", {0, 1.1f});
    step->flowerParent = node->AddChild("flowers");
    for (int i = 0; i < 5; ++i) {
        Node* holder = step->flowerParent->AddChild("holder", {9 + i * 0.4f, 1.1f});
        Node* flower = holder->AddChild("flower");
        // The stem has to be child 0 and the bloom child 1, as the trimming step looks both up by
        // index.
        Node* stem = flower->AddChild("stem");
        AddPicture(stem, "art/flowers/stem", {0, -0.1f}, 0);
        WireTouch(MakeSwipeable(stem, {1.3f, 2.2f}, {0, -1.1f}), step);
        Node* group = flower->AddChild("bloom")->AddChild("stretch");
        // The front picture comes first and the sepal second. The sepal starts fully transparent,
        // and Pluck fades it in once the bloom is placed.
        AddPicture(group, fmt::format("art/flowers/bloom_{}", i), Vec2(0), 1);
        AddPicture(group, "art/flowers/sepal", {0, -0.42f}, 0)->color.a = 0;
    }
    // Four places at the sides and one low on the left keep the middle clear for the flower at (0,
    // 1.1).
    const std::array<Vec2, 5> places{Vec2(-4.8f, 1.6f), Vec2(-4.2f, -0.6f), Vec2(4.8f, 1.6f),
                                     Vec2(4.2f, -0.6f), Vec2(-3, -2.4f)};
    for (int i = 0; i < 5; ++i) step->bloomPos.at(i) = node->AddChild("bloom place", places.at(i));
    // The hand shows a pull of 1.8 downwards, more than the 1 that snaps a bloom. It stays hidden
    // until a guide needs it.
    step->hand = AddDragGuide(node, {0.5f, -0.4f}, {0.5f, -2.2f}, kHandOrder)->GetNode();
    step->hand->SetActive(false);
}

}  // namespace

void AddFlowerStage(StageManager* manager) {
    auto* stage = AddStage<ArtStage02>(manager);
    AddWorkshop(stage->GetNode());
    const Basket basket = AddBasket(stage->GetNode());
    AddSortingStep(stage, basket);
    AddSprayStep(stage, basket);
    AddTrimmingStep(stage);
}
