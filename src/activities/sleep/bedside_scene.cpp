#include "activities/sleep/sleep.h"
#include "activities/sleep/sleep_blanket.h"
#include "activities/sleep/sleep_crescent.h"
#include "activities/sleep/sleep_doll.h"
#include "activities/sleep/sleep_orgel.h"
#include "activities/sleep/sleep_scene.h"
#include "activities/sleep/sleep_stage01.h"
#include "framework/staging.h"

namespace {

constexpr float kBabyScale = 1.35f;
constexpr Vec2 kBabyPlace{0, -1.95f};
constexpr Vec2 kPillowPlace{0, 1.5f};
/// The blanket's hem comes to lie here, across the baby's chest.
constexpr Vec2 kChest{0, -0.95f};
/// The top of the bedside table.
constexpr Vec2 kTableTop{-4.55f, -0.55f};
/// Where the helping hand holds the props out.
constexpr Vec2 kOffered{4.3f, -1.9f};
constexpr float kLampX = 4.4f;
constexpr float kLampWaitingY = 8;
constexpr float kLampHangingY = 2.1f;
constexpr Vec2 kCordTop{0, -1.25f};

/// The prop waits on the lowered hand, and is carried up by it.
template <class Step>
Step* AddHandStep(SleepStage01* stage, const std::string& name) {
    auto* step = AddStep<Step>(stage);
    step->hand = AddHelpingHand(step->GetNode(), kOffered, BedsideOrder::kHand);
    step->parent = AddHandHolder(step->GetNode(), name, step->hand);
    return step;
}

void AddDollStep(SleepStage01* stage, SpriteRenderer* pillow) {
    auto* step = AddHandStep<SleepDoll>(stage, "doll");
    step->pillow = pillow;
    step->pillowSprites = BabyPictures("sleep/bedside/pillow");
    step->sprites = BabyPictures("sleep/bedside/doll");
    step->obj =
        AddPicture(step->parent, "sleep/bedside/doll@tumo", Vec2(0), BedsideOrder::kCarried)->GetNode();
    step->obj->SetLocalScale(0.9f);
    WireTouch(MakeDraggable(step->obj, {1.7f, 2.7f}, {0, -0.2f}), step);
    // The pillow, and the baby lying on the glow of the sheet below it: wherever the bunny is shown to her.
    step->target = AddZone(step->GetNode(), "pillow", kPillowPlace, {4.8f, 5.6f}, {0, -1.35f});
    step->cue = pillow->GetNode();
}

void AddBlanketStep(SleepStage01* stage) {
    auto* step = AddHandStep<SleepBlanket>(stage, "blanket");
    step->foldBlanket = BabyPictures("sleep/bedside/blanket_folded");
    step->blanket = BabyPictures("sleep/bedside/blanket");
    step->obj = AddPicture(step->parent, "sleep/bedside/blanket_folded@tumo", Vec2(0), BedsideOrder::kCarried)
                    ->GetNode();
    WireTouch(MakeDraggable(step->obj, {2.6f, 1.8f}), step);
    // All of the baby, her face too: a child covers her wherever it lets go of the blanket on her.
    step->target = AddZone(step->GetNode(), "baby", kChest, {5, 5.7f}, {0, -0.55f});
    step->cue = stage->baby->GetNode();
}

void AddMusicBoxStep(SleepStage01* stage) {
    auto* step = AddHandStep<SleepOrgel>(stage, "music box");
    step->table =
        AddPicture(step->GetNode(), "sleep/bedside/table", kTableTop, BedsideOrder::kTable)->GetNode();
    step->box =
        AddSkeleton(step->parent, "sleep/bedside/music_box", {0, -0.9f}, BedsideOrder::kCarried, "tumo");
    step->obj = step->box->GetNode();
    WireTouch(MakeDraggable(step->obj, {1.9f, 1.7f}, {0, 0.6f}), step);
    // Above the top and down its front: a box let go of on the drawer is on the table too.
    step->target = AddZone(step->table, "table", Vec2(0), {2.8f, 4.5f}, {0, -0.25f});
    step->cue = step->table;
}

void AddLampStep(SleepStage01* stage) {
    auto* step = AddStep<SleepCrescent>(stage);
    Node* node = step->GetNode();
    step->pos = {node->AddChild("lamp waiting", {kLampX, kLampWaitingY}),
                 node->AddChild("lamp hanging", {kLampX, kLampHangingY})};
    step->objParent = node->AddChild("lamp", step->pos[0]->Position());

    SpriteRenderer* night = AddPicture(node, "sleep/bedside/night", Vec2(0), BedsideOrder::kNight);
    step->lights.push_back(night);
    for (const Vec2 place : {Vec2(-2.9f, 3), Vec2(-6.1f, 0.9f), Vec2(6.2f, 1.1f), Vec2(2.9f, 3.2f)}) {
        step->lights.push_back(AddPicture(node, "sleep/bedside/star_light", place, BedsideOrder::kLights));
    }
    step->curveObj = step->objParent->AddChild("moon");
    step->lights.push_back(
        AddPicture(step->curveObj, "sleep/bedside/lamp_glow", Vec2(0), BedsideOrder::kLights));
    AddPicture(step->curveObj, "sleep/bedside/lamp", Vec2(0), BedsideOrder::kLamp);
    step->line = step->curveObj->AddChild("cord holder", kCordTop)->AddChild("cord");
    AddPicture(step->line, "sleep/bedside/cord", Vec2(0), BedsideOrder::kLamp - 1);
    WireTouch(MakeTappable(step->line, {1.1f, 2.2f}, {0, -1.4f}), step);
    for (SpriteRenderer* light : step->lights) light->color.a = 0;
}

}  // namespace

void AddBedsideStage(StageManager* manager) {
    auto* stage = AddStage<SleepStage01>(manager, "bed");
    Node* room = stage->GetNode();
    AddPicture(room, "sleep/bedside/room", Vec2(0), BedsideOrder::kRoom);
    SpriteRenderer* pillow =
        AddPicture(room, "sleep/bedside/pillow@tumo", kPillowPlace, BedsideOrder::kPillow);
    stage->baby = AddChosenBaby(room, "sleep/bedside/baby", kBabyPlace, BedsideOrder::kBaby, kBabyScale);

    // In play order; the stage keeps the blanket and the music box in view by their places.
    AddDollStep(stage, pillow);
    AddBlanketStep(stage);
    AddMusicBoxStep(stage);
    AddLampStep(stage);
}
