/*
 * Builds the whole scene in code: the manager and effects first, then the stage with its room,
 * baby and trash can, and last the three steps in the order of play. The can is made before the
 * steps because two of them keep a pointer to it. Each builder creates the nodes of its step,
 * hands them to the step's fields and wires the touches to its handlers. Sorting orders and child
 * order matter here, since the steps rely on both.
 */
#include "activities/diaper/diaper_scene.h"

#include "activities/diaper/diaper.h"
#include "activities/diaper/diaper_diaper.h"
#include "activities/diaper/diaper_new_diaper.h"
#include "activities/diaper/diaper_stage.h"
#include "activities/diaper/diaper_tissue.h"
#include "framework/staging.h"

namespace {

constexpr float kBabyScale = 1.55f;
constexpr Vec2 kBabyPlace{0, -2};
// Scaled with the baby: 0.4 * 1.55 is 0.62 above its place, so the hips lie at y -1.38.
constexpr Vec2 kHips = kBabyPlace + Vec2(0, 0.4f * kBabyScale);
constexpr Vec2 kCanPlace{-4.65f, -2.7f};
/// How far past the can's picture a drop still lands in it: about a fingertip.
constexpr float kCanZoneMargin = 0.3f;
/// On the chest of drawers, where the tissue box and later the pack of diapers stand.
constexpr Vec2 kSupplyPlace{4.55f, -1.9f};

DiaperTrash* AddTrashCan(Node* room) {
    auto* trash = room->AddChild("trash")->Add<DiaperTrash>();
    // Shares the height of the can's place, so the two places differ only in x.
    const Vec2 away(-10, kCanPlace.y);
    trash->pos = {room->AddChild("can place", kCanPlace), room->AddChild("can away", away)};
    // The back lies at order 16 and the skeleton at 18, which leaves 17 between them for what is
    // thrown in. The skeleton is a child of the back, so the two move as one.
    trash->obj = AddPicture(room, "diaper/can_back", away, DiaperOrder::kInsideCan - 1)->GetNode();
    trash->sk = AddSkeleton(trash->obj, "diaper/trash_can", Vec2(0), DiaperOrder::kInsideCan + 1);
    trash->sk->Play("idle", true);
    // The can with its lid closed, as the child sees it.
    const Rect can = trash->sk->LocalBounds();
    // The margin counts twice because it is added on both sides, which makes the zone 0.6 wider
    // and higher than the can. The zone belongs to the room and stands at the can's place, so it
    // does not travel with the can.
    trash->collider =
        AddZone(room, "can zone", kCanPlace, can.Size() + Vec2(2 * kCanZoneMargin), can.Center());
    // Both points lie straight above the can's place, at y 2.8 and -1.9.
    trash->bezierMove = AddBezierMove(room, kCanPlace + Vec2(0, 5.5f), kCanPlace + Vec2(0, 0.8f));
    return trash;
}

void AddRemovalStep(DiaperStage* stage, DiaperTrash* trash) {
    auto* step = AddStep<DiaperDiaper>(stage);
    step->trash = trash;
    SpriteRenderer* diaper =
        AddPicture(step->GetNode(), "diaper/dirty_diaper", kHips - Vec2(0, 0.2f), DiaperOrder::kCarried);
    // Only the sprite is off; the node stays active to take the press on the worn diaper, and
    // TakeOff then shows the sprite.
    diaper->SetEnabled(false);
    step->input = WireTouch(MakeDraggable(diaper->GetNode(), {2.4f, 1.8f}), step);
}

void AddWipingStep(DiaperStage* stage, DiaperTrash* trash) {
    auto* step = AddStep<DiaperTissue>(stage);
    step->trash = trash;
    // The node stands 1.6 above the hips but its area is shifted down by 1.7, so the zone centres
    // 0.1 below them. The clean effect is offset from the node, not from that centre.
    step->target = AddZone(step->GetNode(), "wiping zone", kHips + Vec2(0, 1.6f), {3.4f, 2.8f}, {0, -1.7f});

    // From the back, the box has its back at 19, the next tissue's tip at 20, the tissue at 21 and
    // its front at 22.
    constexpr int order = DiaperOrder::kBoxedTissue;
    step->parent = AddSlidingHolder(step->GetNode(), "tissue box", kSupplyPlace);
    Node* box = AddPicture(step->parent, "diaper/box_back", Vec2(0), order - 2)->GetNode();
    AddPicture(box, "diaper/box_front", Vec2(0), order + 1);
    Node* slot = step->parent->AddChild("slot", {0, 1.42f});
    // The tip has a holder of its own, so local y 0 is its raised position, to which PullFromBox
    // lifts it.
    step->tempTissue =
        AddPicture(slot->AddChild("next", {0, 0.2f}), "diaper/tissue_tip", Vec2(0), order - 1)->GetNode();

    Node* tissue = slot->AddChild("tissue");
    // One group order carries all the tissue's layers, so a single change lifts the whole tissue
    // out of the box.
    tissue->Add<SortingGroup>(order);
    // These four pictures must stay the first children and in this order, because DiaperTissue
    // finds them by the indices of its Layer enum.
    AddPicture(tissue, "diaper/tissue");
    AddPicture(tissue, "diaper/tissue_dirt")->color.a = 0;
    AddPicture(tissue, "diaper/tissue_wad")->GetNode()->SetActive(false);
    AddPicture(tissue, "diaper/tissue_wad_dirt")->GetNode()->SetActive(false);
    step->particle = AddParticles(tissue, "diaper/wiping");
    step->particle->emitting = false;

    // A press anywhere on the box pulls the tissue, which still has to reach the foot of the screen.
    step->input = WireTouch(MakeDraggable(tissue, {2.3f, 2.3f}, {0, -0.3f}), step);
    step->input->customPaddingBottom = -0.8f;
}

DiaperPopup* AddStrapPopup(Node* parent) {
    auto* popup = AddPopup<DiaperPopup>(parent, DiaperOrder::kPopup);
    popup->leg = AddSkeleton(popup->popup, "diaper/legs", Vec2(0), DiaperOrder::kPopup + 2);

    Node* waist = popup->popup->AddChild("waist", {0, 0.53f});
    Node* arrows = waist->AddChild("arrows", {0, 1});
    for (const auto strap : {DiaperPopup::kRight, DiaperPopup::kLeft}) {
        // The sign mirrors everything for the left strap: its place, its skeleton's x scale, and
        // its arrow's angle, which is 90 on the right and -90 on the left.
        const float side = strap == DiaperPopup::kRight ? 1 : -1;
        popup->band[strap] = AddSkeleton(waist, "diaper/strap", {side * 2.12f, 0}, DiaperOrder::kPopup + 3);
        popup->band[strap]->GetNode()->SetLocalScale({side, 1});
        // Both arrows start at the same point; the guide gives each its own start and end when it
        // runs.
        popup->arrow[strap] = AddArrow(arrows, Vec2(0), side * 90, DiaperOrder::kPopup + 4);
        popup->target[strap] = waist->AddChild(side > 0 ? "right strap" : "left strap", {side * 2.8f, 0});
    }

    // DiaperPopup itself only switches these zones off, one for each stuck strap, so they are
    // enabled here.
    const auto zone = [popup](DiaperPopup::Strap strap) {
        UserInput* input = MakeSwipeable(popup->target[strap], {3, 2.8f}, {0, 0.2f});
        input->SetEnabled(true);
        return input;
    };
    // The handlers are told nothing about which strap was touched, so each side gets its own set.
    WireTouch(zone(DiaperPopup::kRight), popup->Bind(&DiaperPopup::OnClickRight),
              popup->Bind(&DiaperPopup::OnDragRight), popup->Bind(&DiaperPopup::OnReleaseRight));
    WireTouch(zone(DiaperPopup::kLeft), popup->Bind(&DiaperPopup::OnClickLeft),
              popup->Bind(&DiaperPopup::OnDragLeft), popup->Bind(&DiaperPopup::OnReleaseLeft));
    return popup;
}

void AddFreshDiaperStep(DiaperStage* stage) {
    auto* step = AddStep<DiaperNewDiaper>(stage);
    Node* node = step->GetNode();

    step->hand = AddHelpingHand(node, kSupplyPlace - Vec2(0, 0.3f), DiaperOrder::kHand);
    step->parent = AddHandHolder(node, "pack", step->hand);
    AddPicture(step->parent, "diaper/pack_back", {0, 0.3f}, DiaperOrder::kHand + 1);
    AddPicture(step->parent, "diaper/pack_front", {0, 0.3f}, DiaperOrder::kHand + 2);
    const Vec2 onPack(0, 1.45f);
    step->parent->Child(0)->SetLocalPosition(onPack);
    step->obj = AddPicture(step->parent, "diaper/fresh_diaper", onPack, DiaperOrder::kCarried)->GetNode();
    WireTouch(MakeDraggable(step->obj, {2.4f, 2}, {0, -0.2f}), step);

    // The holder stands at the hips, so the open diaper rests at local y 0 and OnPlaced can slide
    // it there from below.
    step->newDiaper = node->AddChild("under baby", kHips)->AddChild("open diaper");
    step->newDiaper->SetLocalScale(kBabyScale);
    step->newDiaper->SetActive(false);
    // The front must be added before the back: HandleEvent hides the back as child 1. Both start
    // beneath the baby, at orders 3 and 2.
    step->newDiaperSk =
        AddSkeleton(step->newDiaper, "diaper/open_diaper", Vec2(0), DiaperOrder::kUnderBaby + 1);
    AddPicture(step->newDiaper, "diaper/open_back", Vec2(0), DiaperOrder::kUnderBaby);
    step->arrow = AddArrow(node, Vec2(0), 0, DiaperOrder::kCarried);

    // The area is shifted 2 down from a node 1.8 above the hips, so it centres 0.2 below them. The
    // swipe waits for OnPlaced to turn its touch on.
    UserInput* zone =
        MakeSwipeable(node->AddChild("diaper zone", kHips + Vec2(0, 1.8f)), {3.8f, 3.4f}, {0, -2});
    step->target = zone->touchCollider;
    WireTouch(zone, step->Bind(&DiaperNewDiaper::OnClickDiaper), step->Bind(&DiaperNewDiaper::OnDragDiaper),
              step->Bind(&DiaperNewDiaper::OnReleaseDiaper));

    step->popup = AddStrapPopup(node);
}

}  // namespace

void BuildDiaperScene() {
    StageManager* manager = AddStageManager("diaper", "bgm_diaper");
    AddBackButton(manager);
    AddEffects({
        {DiaperEffect::Poop, "diaper/toot", "diaper_effect_stink"},
        {DiaperEffect::ThrownAway, "common/stars", "diaper_effect_tidy"},
        {DiaperEffect::WipedClean, "diaper/clean", "diaper_effect_clean"},
        {DiaperEffect::Fastened, "common/twinkle", "diaper_effect_fasten"},
        {DiaperEffect::Fresh, "common/celebration", "diaper_effect_fresh"},
    });

    auto* stage = AddStage<DiaperStage>(manager);
    AddPicture(stage->GetNode(), "diaper/room", Vec2(0), DiaperOrder::kRoom);
    stage->baby = AddChosenBaby(stage->GetNode(), "diaper/baby", kBabyPlace, DiaperOrder::kBaby, kBabyScale);
    DiaperTrash* trash = AddTrashCan(stage->GetNode());

    // Both steps get the same can: the first brings it in and the second sends it away when the
    // wiping is over.
    AddRemovalStep(stage, trash);
    AddWipingStep(stage, trash);
    AddFreshDiaperStep(stage);
}
