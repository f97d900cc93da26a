/*
 * Builds the wreath stage: the workshop, the wreath and the five steps played on it. The wreath
 * comes first, and its outline and spots reach the steps through one struct, so what a step puts
 * there remains for the next. The steps find several parts as child 0 or by a number in the node's
 * name, so the order in which children are added and the names given here are part of the
 * contract.
 */
#include "activities/art/art_staging.h"
#include "activities/art/wreath/art03_popup.h"
#include "activities/art/wreath/art03_shears.h"
#include "activities/art/wreath/art03_sticker.h"
#include "activities/art/wreath/art03_tray.h"
#include "activities/art/wreath/art03_wreath.h"
#include "engine/physics/rigidbody.h"

namespace {

// From back to front: outline 1, twigs 2, frame 3, bloom spots 4 and tray 5; carried things at 30
// lie over the hand at 28.
constexpr int kOutlineOrder = 1;
constexpr int kFrameOrder = 3;
constexpr int kTwigOrder = 2;
constexpr int kTrayOrder = 5;
constexpr int kCarriedOrder = 30;
constexpr int kHandOrder = 28;
constexpr float kBelow = -6;

constexpr Vec2 kWreathPlace{0, 0.55f};
constexpr float kRingRadius = 1.5f;
constexpr Vec2 kHandHolds{4.6f, -1.3f};

/// Spot 0 is at the front, 1 on the right and 2 on the left; 3 and 4 face away from whoever wears it.
constexpr std::array<float, 5> kSpotDegrees{270, 340, 200, 52, 128};
// One entry per twig. Their count has to equal Art03Shears::kTwigs, since that step ends after
// that many cuts.
constexpr std::array<float, 4> kTwigDegrees{70, 160, 235, 315};

// Angles run anticlockwise from the right, so 270 is the bottom of the ring, (0, -1.5) at the
// default radius.
Vec2 OnRing(float degrees, float radius = kRingRadius) {
    return GetAnglePos(radius, degrees, Vec2(0));
}

struct Wreath {
    SpriteRenderer* outline;
    std::array<Ref<Collider>, 5> spots;
    std::array<Ref<Collider>, 2> stickerSpots;
};

Wreath AddWreath(Node* stage) {
    Wreath wreath{};
    wreath.outline = AddPicture(stage, "art/wreath/frame_outline", kWreathPlace, kOutlineOrder);
    wreath.outline->color.a = 0.5f;
    Node* node = wreath.outline->GetNode();
    node->SetName("wreath");
    node->Add<CircleCollider>(kRingRadius + 0.6f);
    // Added before the spots so as to be child 0, which Art03Wreath::ShowPlaced turns on.
    AddPicture(node, "art/wreath/frame", Vec2(0), kFrameOrder)->SetEnabled(false);
    for (int i = 0; i < 5; ++i) {
        SpriteRenderer* spot = AddPicture(node, "art/spot", OnRing(kSpotDegrees.at(i)), kFrameOrder + 1);
        // Keeps the spot unseen until Art03Tray::OnGuide fades it in as a pulse.
        spot->color.a = 0;
        spot->GetNode()->SetName(fmt::format("spot {}", i));
        wreath.spots.at(i) = spot->GetNode()->Add<CircleCollider>(0.75f);
    }
    // Left, then right, mirrored at about (-1.5, 0.61) and (1.5, 0.61); the index is also the one
    // used in stickerArray.
    const std::array<Vec2, 2> sides{OnRing(158, 1.62f), OnRing(22, 1.62f)};
    for (int side = 0; side < 2; ++side) {
        SpriteRenderer* spot = AddPicture(node, "art/wreath/sticker_spot", sides.at(side), kFrameOrder + 5);
        spot->color.a = 0;
        spot->GetNode()->SetLocalScale(0.7f);
        // Hidden until Art03Sticker::Stick gives it the chosen picture and enables it; it has to
        // be the spot's child 0.
        AddPicture(spot->GetNode(), "art/wreath/sticker_0", Vec2(0), kFrameOrder + 6)->SetEnabled(false);
        wreath.stickerSpots.at(side) = spot->GetNode()->Add<CircleCollider>(1.1f);
    }
    return wreath;
}

void AddFrameStep(CommonStage* stage, const Wreath& wreath) {
    auto* step = AddStep<Art03Wreath>(stage);
    Node* node = step->GetNode();
    step->hand = AddHelpingHand(node, kHandHolds, kHandOrder);
    step->parent = AddHandHolder(node, "frame holder", step->hand);
    step->obj = AddPicture(step->parent, "art/wreath/frame", Vec2(0), kCarriedOrder)->GetNode();
    step->obj->SetLocalScale(Art03Wreath::kRestingScale);
    step->heldScale = Art03Wreath::kHeldScale;
    WireTouch(MakeDraggable(step->obj, {3.4f, 3.4f}), step);
    step->outline = wreath.outline;
    step->target = wreath.outline->GetNode()->Get<Collider>();
}

void AddShearsStep(CommonStage* stage) {
    auto* step = AddStep<Art03Shears>(stage);
    Node* node = step->GetNode();
    Node* twigs = node->AddChild("twigs", kWreathPlace);
    for (const float degrees : kTwigDegrees) {
        Node* twig =
            AddPicture(twigs, "art/wreath/twig", OnRing(degrees, kRingRadius + 0.2f), kTwigOrder)->GetNode();
        // The picture points up, so a twig at 160 degrees is turned by 70 to point outward.
        twig->SetLocalRotation(degrees - 90);
        twig->SetLocalScale(0.1f);
        step->target.emplace_back(twig->Add<BoxCollider>(Vec2(0.8f, 1.2f), Vec2(0, 0.7f)));
        twig->Add<Rigidbody>();
    }
    step->hand = AddHelpingHand(node, kHandHolds, kHandOrder);
    step->parent = AddHandHolder(node, "shears holder", step->hand);
    step->blades = AddSkeleton(step->parent, "art/shears", {0, 0.3f}, kCarriedOrder);
    step->obj = step->blades->GetNode();
    step->obj->SetLocalScale(0.8f);
    // This has to be child 0, whose position Art03Shears::OnDrag tests against the twigs.
    step->obj->AddChild("blade point", {0, 1.45f});
    step->heldScale = kPressedScale;
    WireTouch(MakeDraggable(step->obj, {1.6f, 2.2f}, {0, -0.3f}), step);
}

void AddTrayStep(CommonStage* stage, const Wreath& wreath) {
    auto* step = AddStep<Art03Tray>(stage);
    Node* node = step->GetNode();
    step->wreath = wreath.outline->GetNode();
    step->target = wreath.spots;
    // The outer node marks the resting place, and the tray starts 6 below it, at -2.85 - 6 = -8.85
    // in the step's space, until Art03Tray::Rise.
    step->tray = node->AddChild("tray place", {0, -2.85f})->AddChild("tray", {0, kBelow});
    AddPicture(step->tray, "art/flowers/tray", Vec2(0), kTrayOrder);
    for (int i = 0; i < 5; ++i)
        step->flowerPos.at(i) = step->tray->AddChild("place", {-2.4f + 1.2f * i, 0.45f});
    step->flowers = step->tray->AddChild("flowers");
    for (int n = 0; n < ArtStageData::kFlowers; ++n) {
        Node* holder = step->flowers->AddChild("holder");
        Node* flower =
            AddPicture(holder, fmt::format("art/flowers/bloom_{}", n), Vec2(0), kTrayOrder + 2)->GetNode();
        // Art03Tray::Stick reads this number back to know which bloom was put.
        flower->SetName(std::to_string(n));
        WireTouch(MakeDraggable(flower, {1.2f, 1.2f}), step);
    }
}

void AddTyingStep(CommonStage* stage) {
    auto* step = AddStep<Art03Popup>(stage);
    Node* node = step->GetNode();
    step->popup = AddPopup(node, ArtOrder::kPopup);
    // Pictures and places are enlarged one by one; scaling the close-up node instead would enlarge
    // the ties and their colliders too.
    constexpr float zoom = 1.3f;
    // It starts a little high, to scroll down to the last three ties, and keeps within the panel all the way.
    step->wreathPos = step->popup->popup->AddChild("close-up", {0, 0.3f});
    AddPicture(step->wreathPos, "art/wreath/frame", Vec2(0), ArtOrder::kPopup + 3)
        ->GetNode()
        ->SetLocalScale(zoom);
    step->flower = step->wreathPos->AddChild("flowers");
    for (int i = 0; i < 5; ++i) {
        const Vec2 spot = OnRing(kSpotDegrees.at(i)) * zoom;
        step->flowerPos.at(i) = step->wreathPos->AddChild("place", spot);
        AddPicture(step->flower, fmt::format("art/flowers/bloom_{}", i), Vec2(0), ArtOrder::kPopup + 5)
            ->GetNode()
            ->SetLocalScale(zoom);
        // The tie sits nearer the centre than its bloom: 1.5 * 1.3 * 0.84 = 1.64 from it, against
        // 1.95.
        Skeleton* tie = AddSkeleton(step->wreathPos, "art/wreath/tie", spot * 0.84f, ArtOrder::kPopup + 12);
        tie->GetNode()->AddChild("landing");
        step->target.at(i) = tie->GetNode()->Add<CircleCollider>(0.5f);
        // Shut until Art03Popup::OpenPoints, which opens points 0 and 1 first and the others after
        // the view has moved.
        step->target.at(i)->SetEnabled(false);
    }
    step->hand = AddHelpingHand(node, {4.9f, -1.6f}, ArtOrder::kHand);
    step->parent = AddHandHolder(node, "pliers holder", step->hand);
    step->jaws = AddSkeleton(step->parent, "art/wreath/pliers", {0, 0.2f}, Art03Popup::kPliersOrder);
    step->obj = step->jaws->GetNode();
    step->obj->SetLocalScale(0.8f);
    // This has to be child 0, the tip that OnDrag tests and Tie steers onto the landing.
    step->obj->AddChild("tip", {0, 1.3f});
    step->heldScale = kPressedScale;
    WireTouch(MakeDraggable(step->obj, {1.5f, 2.4f}, {0, 0.3f}), step);
}

void AddStickerStep(CommonStage* stage, const Wreath& wreath) {
    auto* step = AddStep<Art03Sticker>(stage);
    Node* node = step->GetNode();
    step->weath = wreath.outline->GetNode();
    step->stickerPos = wreath.stickerSpots;
    for (int id = 0; id < 6; ++id) step->itemSprite.push_back(fmt::format("art/wreath/sticker_{}", id));
    // The strip gets the same list that the step keeps, so a sticker's number means the same
    // picture in both.
    step->scrollBar = AddStickerStrip(node, {-1.2f, 0}, step->itemSprite, kCarriedOrder, 0.6f);
    step->doneButton = AddDoneButton(node, {3.4f, 2.5f}, kCarriedOrder + 10);
    step->pullGuide = AddPullGuide(node, wreath.stickerSpots[0]->GetNode(), kCarriedOrder + 30);
}

}  // namespace

void AddWreathStage(StageManager* manager) {
    auto* stage = AddStage<CommonStage>(manager);
    AddWorkshop(stage->GetNode());
    const Wreath wreath = AddWreath(stage->GetNode());
    AddFrameStep(stage, wreath);
    AddShearsStep(stage);
    // The tray step fills popupFlowerArray, which the tying step reads as it begins, so the blooms
    // have to be placed before the ties.
    AddTrayStep(stage, wreath);
    AddTyingStep(stage);
    AddStickerStep(stage, wreath);
}
