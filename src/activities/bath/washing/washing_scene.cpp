/*
 * Builds the washing stage: the scenery with tub, chair and baby first, then six steps that share
 * those nodes through a Washing value. The steps find their props, zones and guides wired here,
 * and several rely on an index or a node name chosen here. ArrangeWashingStart serves a start at a
 * later step: it puts the stains, foam, view and chair into the condition that the earlier steps
 * would have left.
 */
#include "activities/bath/bath_scenes.h"
#include "activities/bath/bath_staging.h"
#include "activities/bath/washing/bath01_finish.h"
#include "activities/bath/washing/bath01_popup_faucet.h"
#include "activities/bath/washing/bath01_shower_ball.h"
#include "activities/bath/washing/bath01_shower_head.h"
#include "activities/bath/washing/bath01_tooth_brush.h"
#include "activities/bath/washing/bath01_towel.h"
#include "framework/gestures/stay_in_view.h"

namespace {

/// The baby sits on its chair; the framing of the first steps centres its face.
constexpr Vec2 kChairPlace{-0.05f, -2.53f};
// Relative to the chair, so the baby moves with it.
constexpr Vec2 kSeat{0, 0.9f};
/// The baby's node is at half scale on a seat at double scale, so that it can fly at half scale.
constexpr float kSeatScale = 2;
// The tub's middle lies 1.2 to the right of the point that the faucet step pans to; the places in
// the tub are derived from it.
constexpr float kTubX = kTubCornerX + 1.2f;
constexpr Vec2 kTubFloor{kTubX, -2.6f};
/// Where the baby sits in the water, its face above the surface.
constexpr Vec2 kInTheTub{kTubX - 0.4f, -1.8f};
// The height is that of the first place, since the chair is moved along x alone.
constexpr Vec2 kChairByTheTub{kTubCornerX - 4.2f, kChairPlace.y};
/// Where the hand holds out the props, in the view.
constexpr Vec2 kOffered{3.2f, -1.6f};

// In the baby's own units.
constexpr Vec2 kTeeth{0, 1.5f};
// The order matters: entry i belongs to the slot "stain_i" and to zone i of the towel step.
constexpr std::array<Vec2, 3> kStains{Vec2{-0.5f, 2.28f}, Vec2{0.58f, 1.62f}, Vec2{-0.6f, 1.58f}};
constexpr std::array<Vec2, 9> kFoamSpots{Vec2{0, 3.0f},      Vec2{-0.8f, 2.6f}, Vec2{0.8f, 2.7f},
                                         Vec2{0, 1.0f},      Vec2{-0.6f, 1.2f}, Vec2{0.62f, 1.1f},
                                         Vec2{-0.5f, 0.45f}, Vec2{0.5f, 0.45f}, Vec2{0, 0.6f}};
constexpr float kSpotRadius = 0.3f;
/// The faucet's stream as it is drawn, from the spout down.
constexpr float kStreamPictureLength = 3.3f;

// Carries the shared nodes from AddScenery to the functions that add the steps. It is needed only
// while the stage is built; the steps keep what they use in their own fields.
struct Washing {
    CommonBabyStage* stage;
    Node* scenery;
    Node* chair;
    Node* seat;
    Skeleton* baby;
    Node* bubbleParent;
    BathTub tub;
};

// Makes one group of nine spots for each baby, under the baby's node so that the foam moves with
// it. The groups must stay in the order of the baby indices, because ChosenFoamSpots and
// FoamEverySpot pick theirs by child index. They start inactive, and the chosen one is activated
// later.
Node* AddFoamSpots(Node* baby) {
    Node* parent = baby->AddChild("foam spots");
    for (int index = 0; index < TendraGameData::kBabyCount; ++index) {
        Node* group = parent->AddChild(TendraGameData::babyName[index]);
        group->SetActive(false);
        for (const Vec2 place : kFoamSpots) {
            Skeleton* foam = AddSkeleton(group, "bath/foam", place, BathOrder::kFoam);
            foam->Play("idle", true);
            Node* spot = foam->GetNode();
            // Scale 0 and a collider that is off together mean a bare spot. The shower ball grows
            // it to 1 and switches the collider on.
            spot->SetLocalScale(0);
            spot->Add<CircleCollider>(kSpotRadius)->SetEnabled(false);
        }
    }
    return parent;
}

Washing AddScenery(CommonBabyStage* stage) {
    Washing washing{.stage = stage};
    // Everything that the view pans or zooms over hangs on this one node, which the steps receive
    // as their stage.
    washing.scenery = stage->GetNode()->AddChild("scenery");
    AddPicture(washing.scenery, "bath/room", Vec2(0), BathOrder::kRoom);
    AddPicture(washing.scenery, "bath/room_tub", {kTubCornerX, 0}, BathOrder::kRoom);
    washing.tub = AddBathTub(washing.scenery, kTubFloor);
    AddRubberDuck(washing.scenery, kTubFloor + Vec2(2.4f, 1.2f));

    washing.chair = AddPicture(washing.scenery, "bath/chair", kChairPlace, BathOrder::kChair)->GetNode();
    washing.seat = washing.chair->AddChild("seat", kSeat);
    washing.seat->SetLocalScale(kSeatScale);
    // The baby's own scale is 1 / 2 = 0.5, and the seat's 2 brings it to 1 on the chair. The 0.5
    // equals Bath01Finish::kFlightScale, so a change of one calls for a change of the other.
    washing.baby = AddChosenBaby(washing.seat, "bath/baby", Vec2(0), BathOrder::kBabyOnChair, 1 / kSeatScale);
    stage->baby = washing.baby;
    washing.bubbleParent = AddFoamSpots(washing.baby->GetNode());
    return washing;
}

// Sets up what the four steps with a handed prop have in common. The prop itself is added by the
// caller under step->parent, so that it comes in with the hand.
template <class Step>
Step* AddWashingStep(const Washing& washing, std::string propName) {
    auto* step = AddStep<Step>(washing.stage);
    step->stage = washing.scenery;
    step->hand = AddHelpingHand(step->GetNode(), kOffered, BathOrder::kHand);
    step->parent = AddHandHolder(step->GetNode(), std::move(propName), step->hand);
    return step;
}

void AddToothBrushStep(const Washing& washing) {
    auto* step = AddWashingStep<Bath01ToothBrush>(washing, "toothbrush");
    Node* brush = AddPicture(step->parent, "bath/toothbrush", Vec2(0), BathOrder::kCarried)->GetNode();
    Node* bristles = brush->AddChild("bristles", {-2.2f, 0.4f});
    brush->SetLocalScale(Bath01ToothBrush::kRestScale);
    // Its head up in the hand; upright, it lies across the mouth, its bristles to the teeth.
    brush->SetLocalRotation(-35);
    step->obj = brush;
    // The foam hangs on the bristles and so follows the brush's head through every turn.
    step->eff = AddBathParticlesOff(bristles, "bath/foaming", Vec2(0), BathOrder::kCarried + 1);
    // The zone is a child of the baby, so its place is in the baby's units and holds under any
    // zoom of the scenery.
    step->target = AddZone(washing.baby->GetNode(), "teeth", kTeeth, {1.3f, 0.9f});
    WireTouch(MakeDraggable(brush, {6.2f, 2.6f}), step);
}

void AddTowelStep(const Washing& washing) {
    auto* step = AddWashingStep<Bath01Towel>(washing, "cloth");
    step->towel = AddSkeleton(step->parent, "bath/towel", Vec2(0), BathOrder::kCarried);
    Node* cloth = step->towel->GetNode();
    cloth->AddChild("middle");
    cloth->SetLocalScale(Bath01Towel::kRestScale);
    cloth->SetLocalRotation(-30);
    step->obj = cloth;
    step->eff = {AddBathParticlesOff(cloth, "bath/foaming", Vec2(0), BathOrder::kCarried + 1),
                 AddBathParticlesOff(cloth, "common/twinkle", Vec2(0), BathOrder::kCarried + 1)};
    // The index ties the zone to its place in kStains and to the rub and slot that Bath01Towel
    // handles under the same number.
    for (int i = 0; i < 3; ++i) {
        step->target[i] =
            AddZone(washing.baby->GetNode(), fmt::format("stain {}", i), kStains[i], {0.7f, 0.7f});
    }
    WireTouch(MakeDraggable(cloth, {3.2f, 3}), step);
}

void AddShowerBallStep(const Washing& washing) {
    auto* step = AddWashingStep<Bath01ShowerBall>(washing, "shower ball");
    step->ball = AddSkeleton(step->parent, "bath/shower_ball", Vec2(0), BathOrder::kCarried);
    step->obj = step->ball->GetNode();
    step->obj->AddChild("middle");
    // Bath01ShowerBall::OnDrag fetches this circle from the prop as its reach, so a larger radius
    // foams more spots at a stroke.
    step->obj->Add<CircleCollider>(0.85f);
    step->obj->Add<StayInView>();
    step->bubbleParent = washing.bubbleParent;
    step->eff = AddBathParticlesOff(step->obj, "bath/foaming", Vec2(0), BathOrder::kCarried + 1);
    Node* bottlePlace = step->GetNode()->AddChild("body wash place", kOffered + Vec2(2.2f, -0.8f));
    // The bottle waits out of view beside its place until the step's LeadIn slides it in. Its
    // order is one below the hand's.
    step->bodyWash = AddSkeleton(bottlePlace, "bath/body_wash", {kOutOfView, 0}, BathOrder::kHand - 1);
    WireTouch(MakeDraggable(step->obj, {1.8f, 1.8f}), step);
}

void AddShowerHeadStep(const Washing& washing) {
    auto* step = AddWashingStep<Bath01ShowerHead>(washing, "shower head");
    step->obj = AddBathShowerHead(step->parent, step->GetNode(), {8, -4}, {5, -6});
    step->bubbleParent = washing.bubbleParent;
    // The spray hangs on the head's first child, so AddBathShowerHead has to give it one.
    step->eff = AddBathParticlesOff(step->obj->Child(0), "bath/spray", Vec2(0), BathOrder::kCarried + 1);
    step->collider = AddZone(step->obj, "stream", {0, 1.4f}, {1.8f, 4});
    WireTouch(MakeDraggable(step->obj, {2, 2.8f}, {0, 0.2f}), step);
}

void AddThermometer(Bath01PopupFaucet* step, Node* content) {
    Node* stand = content->AddChild("thermometer", {4.7f, -0.3f});
    step->thermometer = stand;
    AddPicture(stand, "bath/thermometer", Vec2(0), BathOrder::kPopup + 3);
    constexpr Vec2 kEmpty{0, -2.8f};
    constexpr Vec2 kFull{0, 0.15f};
    step->maskPos = {stand->AddChild("empty", kEmpty), stand->AddChild("full", kFull)};
    // The level picture stands still and shows only inside this mask. Turning the second tap lifts
    // the mask from -2.8 to 0.15; at half a turn it is at -1.325.
    SpriteMask* level = AddMask(stand, "bath/thermometer_mask", kEmpty);
    step->thermometerMask = level->GetNode();
    AddPicture(stand, "bath/thermometer_level", {0, -1.4f}, BathOrder::kPopup + 4)->ShowInside({level});
    step->colorSprite = AddPicture(stand, "bath/thermometer_cold", {0, -1.5f}, BathOrder::kPopup + 5);
    // This must come after the pictures are added, since it goes through the children present now.
    // TapDone fades the same parts in.
    for (SpriteRenderer* part : stand->GetAllInChildren<SpriteRenderer>()) part->color.a = 0;
}

void AddFaucetStep(const Washing& washing) {
    auto* step = AddStep<Bath01PopupFaucet>(washing.stage);
    step->stage = washing.scenery;
    step->chair = washing.chair;
    step->chairPos = washing.scenery->AddChild("by the tub", kChairByTheTub);
    step->popup = AddPopup(step->GetNode(), BathOrder::kPopup);

    // Taps, stream and thermometer share this node, so one slide moves them together. The slide
    // takes its x to -3, which brings the second tap, at 3 in here, to the middle of the popup.
    Node* content = step->popup->popup->AddChild("taps", {-0.2f, 0});
    step->movePos = content;
    constexpr float kSpoutX = 1.5f;
    AddPicture(content, "bath/faucet", {kSpoutX, 1.4f}, BathOrder::kPopup + 2)
        ->GetNode()
        ->SetLocalScale({0.78f, 1});
    // The stream ends short of the panel's frame, where its drops leap.
    constexpr float kStreamTop = 0.3f;
    constexpr float kStreamLength = 2.75f;
    step->water = AddSkeleton(content, "bath/stream", {kSpoutX, kStreamTop}, BathOrder::kPopup + 2);
    // The picture is squeezed to the wanted length: 2.75 / 3.3 is about 0.83. The faucet step
    // changes the x scale and keeps this y.
    step->water->GetNode()->SetLocalScale({1, kStreamLength / kStreamPictureLength});
    step->water->Play("water", true);
    // The stream ends at 0.3 - 2.75 = -2.45, and the drops start 0.1 above that.
    step->particle = AddParticles(content, "bath/faucet", {kSpoutX, kStreamTop - kStreamLength + 0.1f},
                                  BathOrder::kPopup + 3)
                         ->GetNode();
    // The loop index becomes the step's state, so the cold tap has to be 0 and the hot one 1.
    for (int tap = 0; tap < 2; ++tap) {
        const char* picture = tap == 0 ? "bath/handle_cold" : "bath/handle_hot";
        Node* handle = AddPicture(content, picture, {3.0f * tap, 1.6f}, BathOrder::kPopup + 4)->GetNode();
        UserInput* input = MakeSwipeable(handle, {2.2f, 2.2f});
        // With both axes off the finger doesn't carry the handle along; the turning is left to the
        // step's crank.
        input->allowXAxis = false;
        input->allowYAxis = false;
        WireTouch(input, step);
        step->obj[tap] = handle;
    }
    AddThermometer(step, content);
}

void AddFinishStep(const Washing& washing) {
    auto* step = AddStep<Bath01Finish>(washing.stage);
    Node* node = step->GetNode();
    // Down to the tub's feet: a child lets go of the baby when its body is over the tub, wherever its feet
    // are.
    step->target = AddZone(washing.scenery, "tub", kInTheTub, {6, 4.8f}, {0.4f, -0.3f});
    step->waterSk =
        AddSkeleton(washing.scenery, "bath/splash", kTubFloor + Vec2(0, 1.3f), BathOrder::kTubFront + 1);
    // The seat itself serves as the way back, so the baby returns to it wherever the chair stands.
    step->babyLocalPos = washing.seat;
    step->bezierMove = AddBezierMove(washing.scenery, {kTubCornerX - 1.5f, 3}, kInTheTub);
    // The guide hangs on the step and not on the scenery, which is shifted by -kTubCornerX at this
    // point. Taking kTubCornerX off turns scenery places into view places: the chair comes to
    // (-4.2, -0.93) and the tub to (0.8, -0.8).
    step->hand = AddDragGuide(node, kChairByTheTub - Vec2(kTubCornerX, -1.6f),
                              kInTheTub - Vec2(kTubCornerX, -1), BathOrder::kHand);
    WireTouch(MakeDraggable(washing.baby->GetNode(), {2.4f, 3.2f}, {0, 1.5f}), step);

    // The choice outlasts the step: it stays up while the stage fades out.
    step->popup = AddPopup(washing.stage->GetNode(), BathOrder::kPopup);
    constexpr std::array<std::pair<int, const char*>, 2> kPlays{
        {{BathStages::Paint, "bath/icon_paint"}, {BathStages::Fishing, "bath/icon_fishing"}}};
    Node* icons = step->popup->popup->AddChild("icons");
    for (int i = 0; i < 2; ++i) {
        Node* icon =
            AddPicture(icons, kPlays[i].second, {i == 0 ? -1.9f : 1.9f, 0}, BathOrder::kPopup + 2)->GetNode();
        // OnClickIcon reads the stage number back from this name, so it can't be swapped for a
        // descriptive one.
        icon->SetName(std::to_string(kPlays[i].first));
        step->icon[i] = WireTouch(MakeTappable(icon, {2.6f, 2.6f}), step->Bind(&Bath01Finish::OnClickIcon));
    }
}

// Gives the chosen baby the foam that the shower ball step would have left. Without it a start at
// the shower head would find no foamed spot, and the first drag would end the step.
void FoamEverySpot(const Node* bubbleParent) {
    Node* group = bubbleParent->Child(TendraGameData::Instance()->ChosenBaby());
    group->SetActive(true);
    for (Node* spot : group->Children()) {
        spot->SetLocalScale(1);
        spot->Get<Collider>()->SetEnabled(true);
    }
}

}  // namespace

// Looks at the step that the stage starts with and makes up for what the skipped ones would have
// done. A start at the tooth brushing or at the faucet needs nothing, as those steps set their own
// scene. A step index outside the list makes at() throw.
void ArrangeWashingStart(const StageManager* manager) {
    if (manager->stage != BathStages::Washing) return;
    const auto* host = manager->stages[BathStages::Washing]->Get<CommonBabyStage>();
    const Node* first = host->objects.at(host->step);
    const Bath01PopupFaucet* faucet = nullptr;
    for (const Node* step : host->objects) {
        // The faucet step is looked up whichever step comes first, because its fields give access
        // to the scenery and the chair. The branches below use it untested and so rely on
        // AddFaucetStep having run.
        if (!faucet) faucet = step->Get<Bath01PopupFaucet>();
    }
    // The stains are otherwise put on by the tooth brushing's Begin, and the towel step has none
    // of its own.
    if (first->Get<Bath01Towel>()) {
        for (const char* stain : {"stain_0", "stain_1", "stain_2"}) SetSkeletonSlot(host->baby, stain, stain);
    }
    // These two steps don't frame the view themselves but keep the one that the towel step zoomed
    // to.
    if (first->Get<Bath01ShowerBall>() || first->Get<Bath01ShowerHead>()) {
        faucet->stage->SetLocalScale(Bath01Towel::kFaceScale);
        faucet->stage->SetPosition(Bath01Towel::kFaceFrame);
    }
    if (const auto* rinse = first->Get<Bath01ShowerHead>()) FoamEverySpot(rinse->bubbleParent);
    if (first->Get<Bath01Finish>()) {
        // The scenery is shifted before the chair is placed: chairPos is its child, so the
        // position read on the next line already includes the shift. The faucet's LeadIn pans and
        // moves the chair in the same order.
        faucet->stage->SetX(-kTubCornerX);
        faucet->chair->SetX(faucet->chairPos->Position().x);
    }
}

// The scenery comes first, since the steps take their nodes from the Washing it returns. The steps
// are added in the order of the bath, from the teeth to the tub.
void AddBathWashingStage(StageManager* manager) {
    auto* stage = AddStage<CommonBabyStage>(manager);
    const Washing washing = AddScenery(stage);
    AddToothBrushStep(washing);
    AddTowelStep(washing);
    AddShowerBallStep(washing);
    AddShowerHeadStep(washing);
    AddFaucetStep(washing);
    AddFinishStep(washing);
}
