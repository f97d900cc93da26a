/*
 * Builds the washing stage: the sink, two dirty vegetables and the hose, all handed to
 * EatingStage03_1 through its fields. The hose waits 9 units down until it rises. Its curve has
 * two points that follow the nozzle and two that keep their place under the hose.
 */
#include "activities/eating/eating_scene.h"
#include "activities/eating/kitchen_staging.h"
#include "activities/eating/pantry/eating_stage03_1.h"
#include "engine/render/line_renderer.h"

namespace {

enum Order { kSink = 6, kWater, kVegetable = 10, kDirt, kSpray = 20, kHose = 24, kNozzle };

constexpr Vec2 kBasin{0.2f, -1.9f};
constexpr Vec2 kNozzleHome{5.1f, 1.7f};

void AddVegetable(Node* parent, EatingStage03_1::Vegetable& vegetable, const std::string& name, Vec2 position,
                  float degrees) {
    vegetable.node = AddPicture(parent, "eating/" + name, position, kVegetable)->GetNode();
    vegetable.node->SetLocalRotation(degrees);
    vegetable.dirty = AddPicture(vegetable.node, "eating/pantry/" + name + "_dirt", {0, 0}, kDirt);
    // The zone and the splash hang from the sink, so they keep still while the vegetable sways;
    // the dirt is its child and sways along.
    vegetable.target = AddZone(parent, name + "Zone", position, {3.4f, 3.4f}, {-0.1f, -0.4f});
    vegetable.splash = AddIdleParticles(parent, "eating/pantry/splash", position, kSpray);
}

void AddHose(EatingStage03_1* stage) {
    stage->hoseParent = stage->GetNode()->AddChild("hoseParent", {0, -9});

    Node* hose = stage->hoseParent->AddChild("hose");
    stage->bezierPoint = {hose->AddChild("end"), hose->AddChild("lead")};
    hose->AddChild("bend", {5, -1.5f});
    hose->AddChild("start", {5.7f, -5.6f});
    auto* line = hose->Add<LineRenderer>();
    line->sprite = Sprite::Find("eating/pantry/hose");
    line->SetWidth(0.32f);
    line->sortingOrder = kHose;
    stage->drawBezier = hose->Add<DrawBezier>();
    stage->drawBezier->bezier = hose->Add<BezierCurve>();

    // The extra holder makes local zero the nozzle's rest place, which is where SetRelease sends
    // it.
    Node* nozzle = stage->hoseParent->AddChild("nozzleHome", kNozzleHome)->AddChild("nozzle");
    stage->bezierPointParent = nozzle;
    // Added before the nozzle's other children, because OnDrag tests child 0 as the landing point
    // of the water.
    nozzle->AddChild("landing", {-2.6f, -2.3f});
    stage->hosePivot = AddProp(nozzle, "eating/pantry/nozzle", kNozzle);
    stage->stream = AddIdleParticles(nozzle, "eating/pantry/stream", {-1.35f, -1}, kSpray);
    WireTouch(MakeDraggable(nozzle, {2.4f, 2.1f}, {-0.7f, -0.5f}), stage);
}

}  // namespace

void AddWashingStage(StageManager* manager) {
    auto* stage = AddKitchenStage<EatingStage03_1>(manager);
    Node* sink = AddPicture(stage->GetNode(), "eating/pantry/sink", kBasin, kSink)->GetNode();
    stage->water = AddPicture(sink, "eating/pantry/sink_water", {0, 0}, kWater)->GetNode();
    // Starts at nothing; the first stroke under the stream grows it to 1.
    stage->water->SetLocalScale(0);
    AddVegetable(sink, stage->vegetables[0], "carrot", {-1.6f, -0.05f}, -12);
    AddVegetable(sink, stage->vegetables[1], "broccoli", {1.8f, 0.05f}, -30);
    AddHose(stage);
}
