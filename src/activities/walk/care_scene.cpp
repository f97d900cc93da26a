#include <algorithm>

#include "activities/walk/walk01_bag.h"
#include "activities/walk/walk01_stage03.h"
#include "activities/walk/walk03_bubble.h"
#include "activities/walk/walk03_feeding.h"
#include "activities/walk/walk03_mosquito.h"
#include "activities/walk/walk03_ointment.h"
#include "activities/walk/walk03_paci.h"
#include "activities/walk/walk_staging.h"
#include "framework/widgets/curve_lines.h"

namespace {

/// On the blanket, with its feet and its shadow in the narrowest view and its tallest hat in the widest.
constexpr Vec2 kBabyPlace{-3.4f, -3.0f};
constexpr float kBabyScale = 1.1f;
/// The whole of the baby, from its feet to the ears of its tallest hat, where things are given to it.
constexpr Vec2 kOnTheBaby = kBabyPlace + Vec2(0, 2.575f);
constexpr Vec2 kBabySize{2.8f, 5.85f};
/// Its middle, where the close-up looks.
constexpr Vec2 kBabyMiddle = kBabyPlace + Vec2(0, 1.85f);
/// The baby and what it holds out in its hand, which reaches past its side.
constexpr Vec2 kHoldingOut = kOnTheBaby + Vec2(0.25f, 0);
constexpr Vec2 kHoldingOutSize = kBabySize + Vec2(0.5f, 0);
/// In the park the bag stands this far right of its place in the hall, clear of the baby and of what the baby
/// holds out: a tap on that takes it out of the hand and puts it back, and only a carry packs it.
constexpr float kBagInThePark = 2.3f;
constexpr Vec2 kRaisedHand{1.4f, -1.3f};
constexpr Vec2 kBoxPlace{3.4f, -3.0f};
constexpr Vec2 kIceBoxPlace{5.1f, -3.2f};
constexpr Vec2 kButterflyPlace{0, 2.4f};
constexpr Vec2 kGaugePlace{0.8f, 2.9f};
/// The zoom brings the baby, and its bite marks, near the middle of the screen. The park, enlarged, still
/// reaches the edges of the widest screen: its left edge is 11.7 from its middle, and such a screen is 7.8.
/// Any closer, and the baby's head leaves the top of the screen while the mark on its leg waits at the foot.
constexpr float kZoomScale = 1.5f;
constexpr Vec2 kZoomTo{std::min(-kZoomScale * kBabyMiddle.x, 3.8f), -kZoomScale* kBabyMiddle.y + 0.1f};
constexpr int kBubbles = 5;
constexpr int kPaths = 12;
/// Samples of each path, taken once.
constexpr int kPathResolution = 500;
/// From one end to the other: long enough to reach the far side from a mark, short enough to end within a
/// side from anywhere in it.
constexpr std::array kPathLengths{3.2f, 3.4f, 3.6f, 3.7f};
/// The sides keep the mosquitoes below the back button, where a swat would leave the walk.
constexpr Vec2 kSideArea{7.1f, 3.05f};
constexpr float kSideX = 2.35f;
constexpr float kSideY = -0.075f;
constexpr float kEntryX = 5.4f;
constexpr std::array kEntryY{1.3f, 0.3f, -0.9f};
constexpr float kWaitingX = 9;

constexpr int kPropOrder = 12;
constexpr int kFlyingOrder = 25;

/// While the care stage is shown, the bag, with its places and the curve into it, stands in the park.
class BagInThePark : public Component {
public:
    explicit BagInThePark(Walk01Bag* bag) : _bag(bag) {}

protected:
    void OnEnable() override { _bag->GetNode()->SetX(kBagInThePark); }

private:
    Ref<Walk01Bag> _bag;
};

struct Prop {
    ObjectHand* hand;
    Node* holder;
    Node* obj;
};

/// The hand and the holder that it brings up, with the prop at its home.
Prop AddHandedProp(Node* step, const std::string& name, const std::string& picture) {
    ObjectHand* hand = AddHelpingHand(step, kRaisedHand, WalkOrder::kHand);
    Node* holder = AddHandHolder(step, name, hand);
    Node* obj = AddPicture(holder, picture, Vec2(0), WalkOrder::kHand + 1)->GetNode();
    return {hand, holder, obj};
}

void AddFeedingStep(Walk03Feeding* step, Node* view, Skeleton* baby, Walk01Bag* bag,
                    const std::string& picture) {
    const Prop prop = AddHandedProp(step->GetNode(), "prop", picture);
    step->hand = prop.hand;
    step->parent = prop.holder;
    step->obj = prop.obj;
    step->bag = bag;
    step->target = AddZone(step->GetNode(), "baby zone", kOnTheBaby, kBabySize);
    step->cue = baby->GetNode();
    WireTouch(MakeDraggable(prop.obj, {1.4f, 1.6f}), step);
    Node* zone = view->AddChild("holding out", kHoldingOut);
    step->babyTouch = MakeSwipeable(zone, kHoldingOutSize);
    zone->SetParent(step->GetNode());
}

void AddBubbleStep(Walk01Stage03* stage, Node* view, Walk01Bag* bag) {
    auto* step = AddStep<Walk03Bubble>(stage);
    Node* node = step->GetNode();
    const Prop prop = AddHandedProp(node, "wand", "walk/park/wand");
    step->hand = prop.hand;
    step->parent = prop.holder;
    step->obj = prop.obj;
    step->wandHome = prop.holder->Child(0);
    step->bag = bag;
    step->target = AddZone(node, "baby zone", kOnTheBaby, kBabySize);
    WireTouch(MakeDraggable(prop.obj, {1.2f, 2.4f}, {0, 1.1f}), step);
    step->bubblePos = {prop.obj->AddChild("ring", {0, 1.9f}),
                       prop.obj->AddChild("ring edge", {0.25f, 2.05f})};
    step->particle = AddParticles(prop.obj, "walk/wand_sparkles", {0, 1.9f}, WalkOrder::kHand + 2);
    step->particle->emitting = false;
    step->mouthPos = {view->AddChild("baby's ring", kBabyPlace + Vec2(1.15f, 2.0f)),
                      view->AddChild("baby's ring edge", kBabyPlace + Vec2(1.3f, 2.2f))};
    step->bubbleParent = node->AddChild("bubbles");
    for (int i = 0; i < kBubbles; ++i) {
        Node* bubble = AddPicture(step->bubbleParent, "walk/park/bubble", Vec2(0), kFlyingOrder)->GetNode();
        bubble->SetName(std::to_string(i));
        bubble->SetActive(false);
    }
    step->gauge = AddGauge(node, kGaugePlace, WalkOrder::kHand);
    step->gauge->GetNode()->SetPosition(kGaugePlace);
}

Node* AddFlightPath(Node* pool, float length) {
    Node* path = pool->AddChild("path");
    path->Add<BezierPath>()->resolution = kPathResolution;
    path->AddChild("start");
    path->AddChild("swing", {length / 3, 1.2f});
    path->AddChild("swing back", {2 * length / 3, -1.2f});
    path->AddChild("end", {length, 0});
    path->SetActive(false);
    return path;
}

void AddMosquitoStep(Walk01Stage03* stage, Node* view) {
    auto* step = AddStep<Walk03Mosquito>(stage);
    Node* node = step->GetNode();
    Node* paths = node->AddChild("paths");
    for (int i = 0; i < kPaths; ++i) AddFlightPath(paths, kPathLengths[i % kPathLengths.size()]);

    std::array<Ref<Node>, 2> starts;
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -1 : 1;
        Node* area = node->AddChild(std::to_string(side), {x * kSideX, kSideY});
        area->Add<BoxCollider>(kSideArea);
        step->sideParent[side] = area;
        starts[side] = node->AddChild("entries");
        for (const float y : kEntryY) starts[side]->AddChild("entry", {x * kEntryX, y});
    }
    for (int i = 0; i < Walk03Mosquito::countMax; ++i) {
        Node* side = step->sideParent[i % 2];
        Skeleton* look = AddSkeleton(side, "walk/mosquito", Vec2(0), kFlyingOrder);
        look->GetNode()->SetPosition(
            {i % 2 == 0 ? -kWaitingX : kWaitingX, 1.2f - 0.3f * static_cast<float>(i / 2 % 5)});
        look->Play("mosquito", true);
        auto* mosquito = look->GetNode()->Add<Walk03MosquitoMove>();
        mosquito->pathParent = paths;
        mosquito->parents = step->sideParent;
        mosquito->startPos = starts;
        step->mosquitos.push_back(mosquito);
        UserInput* input = MakeTappable(look->GetNode(), {1.2f, 1.0f});
        input->SetEnabled(true);
        WireTouch(input, step);
    }
    for (int baby = 0; baby < 4; ++baby) {
        Node* spots = view->AddChild("bite spots", kBabyPlace);
        for (int spot = 0; spot < 3; ++spot) spots->AddChild(std::to_string(spot));
        step->hitPos.push_back(spots);
    }
}

void AddOintmentStep(Walk01Stage03* stage, Node* view, std::array<Ref<Node>, 2> risers) {
    auto* step = AddStep<Walk03Ointment>(stage);
    Node* node = step->GetNode();
    // The tube is held by its tip, so that the tip reaches marks near the foot of the screen.
    ObjectHand* hand = AddHelpingHand(node, kRaisedHand, WalkOrder::kHand);
    step->hand = hand;
    step->parent = AddHandHolder(node, "tube", hand);
    step->obj = step->parent->AddChild("tip", {0, 1.2f});
    step->obj->AddChild("tip");
    step->renderer = AddPicture(step->obj, "walk/park/tube", {0, -1.2f}, WalkOrder::kHand + 1);
    step->parent->Child(0)->SetLocalPosition(step->obj->LocalPosition());
    step->objSprite = {Sprite::Find("walk/park/tube"), Sprite::Find("walk/park/tube_squeezed")};
    WireTouch(MakeDraggable(step->obj, {1.2f, 1.5f}, {0, -0.65f}), step);
    step->stage = view;
    step->zoomTo = kZoomTo;
    step->zoomScale = kZoomScale;
    step->tempObj = risers;
    for (int baby = 0; baby < 4; ++baby) {
        Node* areas = view->AddChild("marks");
        for (int spot = 0; spot < 3; ++spot)
            AddZone(areas, std::to_string(spot), Vec2(0), {0.6f, 0.6f})->SetEnabled(false);
        step->targetParent.push_back(areas);
    }
}

void AddPacifierStep(Walk01Stage03* stage, Skeleton* baby) {
    auto* step = AddStep<Walk03Paci>(stage);
    Node* node = step->GetNode();
    const Prop prop = AddHandedProp(node, "pacifier", "walk/park/pacifier@tumo");
    step->hand = prop.hand;
    step->parent = prop.holder;
    step->obj = prop.obj;
    step->target = AddZone(node, "baby zone", kOnTheBaby, kBabySize);
    step->cue = baby->GetNode();
    step->renderer = prop.obj->Get<SpriteRenderer>();
    step->sprites = BabyPictures("walk/park/pacifier");
    WireTouch(MakeDraggable(prop.obj, {1.4f, 1.4f}), step);
}

Skeleton* AddTouchingProp(Node* view, const std::string& rig, Vec2 place,
                          void (WalkStageData::*reaction)(Skeleton*)) {
    Skeleton* prop = AddSkeleton(view, rig, place, kPropOrder);
    prop->Play("idle");
    UserInput* input = MakeTappable(prop->GetNode(), {1.9f, 1.5f}, {0, 0.7f});
    input->SetEnabled(true);
    WireTouch(input, prop->Bind([prop, reaction](Node*) { (WalkData()->*reaction)(prop); }));
    return prop;
}

}  // namespace

void AddCareStage(StageManager* manager, Walk01Bag* bag, WalkStageData* data) {
    auto* stage = AddStage<Walk01Stage03>(manager);
    stage->GetNode()->Add<BagInThePark>(bag);
    Node* view = stage->GetNode()->AddChild("view");
    AddPicture(view, "walk/park/park", Vec2(0), WalkOrder::kRoom);
    stage->baby = AddChosenBaby(view, "walk/care_baby", kBabyPlace, WalkOrder::kBaby, kBabyScale);
    Skeleton* box = AddTouchingProp(view, "walk/box", kBoxPlace, &WalkStageData::BoxTouch);
    Skeleton* iceBox = AddTouchingProp(view, "walk/ice_box", kIceBoxPlace, &WalkStageData::IceboxTouch);
    data->butterfly = AddSkeleton(view, "walk/butterfly", kButterflyPlace, kFlyingOrder);

    // In play order.
    auto* snack = AddStep<Walk03Snack>(stage);
    AddFeedingStep(snack, view, stage->baby, bag, "walk/park/snack");
    auto* water = AddStep<Walk03Water>(stage);
    AddFeedingStep(water, view, stage->baby, bag, "walk/park/bottle");
    AddBubbleStep(stage, view, bag);
    AddMosquitoStep(stage, view);
    AddOintmentStep(stage, view, {box->GetNode(), iceBox->GetNode()});
    AddPacifierStep(stage, stage->baby);
}
