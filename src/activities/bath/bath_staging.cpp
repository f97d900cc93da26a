/*
 * Puts together the props that bath stages share: the two-layered tub, the duck, particles that
 * start switched off, and the shower head with its hose. The functions hang their nodes under the
 * given parent and hand back what a stage needs to move or wire them.
 */
#include "activities/bath/bath_staging.h"

#include "activities/bath/hose.h"
#include "engine/render/line_renderer.h"

namespace {

constexpr Vec2 kDuckSize{1.4f, 1.2f};
constexpr Vec2 kSprayPoint{0, 0.6f};
constexpr Vec2 kHoseJoint{0, -1.5f};
constexpr float kHoseWidth = 0.22f;
constexpr Color kHoseColor = Color::Hex(0xb4bfcd);

}  // namespace

BathTub AddBathTub(Node* parent, Vec2 floor) {
    BathTub tub{AddSkeleton(parent, "bath/tub_back", floor, BathOrder::kTubBack),
                AddSkeleton(parent, "bath/tub_front", floor, BathOrder::kTubFront)};
    // Layer 0 is the back and 1 the front, in step with the colour pairs of `WaterColor`; swapped,
    // the front's tint would lie behind the baby.
    for (int layer = 0; layer < 2; ++layer) {
        Skeleton* sk = layer == 0 ? tub.back : tub.front;
        sk->Play("idle", true);
        SetSkeletonSlotColor(sk, "tub_water", BathStageData::WaterColor(BathStageData::kPlainWater, layer));
    }
    return tub;
}

Node* AddRubberDuck(Node* parent, Vec2 position) {
    Node* duck = AddPicture(parent, "bath/duck", position, BathOrder::kOnTheWater)->GetNode();
    auto* toy = duck->Add<BathDuck>();
    WireTouch(MakeTappable(duck, kDuckSize, {0, 0.6f}), toy->Bind(&BathDuck::OnClickDuck))->SetEnabled(true);
    ObjectCommonAnimationIdle(duck, 0.05f, 1.5f);
    return duck;
}

ParticleSystem* AddBathParticlesOff(Node* parent, const std::string& effect, Vec2 position, int order) {
    ParticleSystem* particles = AddParticles(parent, effect, position, order);
    particles->emitting = false;
    return particles;
}

Node* AddBathShowerHead(Node* parent, Node* stepNode, Vec2 hoseFrom, Vec2 hoseBend) {
    Node* head = AddPicture(parent, "bath/shower_head", Vec2(0), BathOrder::kCarried)->GetNode();
    // Added before the joint, because the two are found by index: the spray is child 0, the joint
    // child 1.
    head->AddChild("spray", kSprayPoint);
    Node* joint = head->AddChild("joint", kHoseJoint);

    // The hose hangs under the step and not under the head, so moving the head does not drag the
    // tap end along.
    Node* hoseNode = stepNode->AddChild("hose");
    auto* line = hoseNode->Add<LineRenderer>();
    line->SetWidth(kHoseWidth);
    line->color = kHoseColor;
    // One below the head, 29 against 30, so that the head covers the hose where they join.
    line->sortingOrder = BathOrder::kCarried - 1;
    auto* curve = hoseNode->AddChild("curve")->Add<BezierCurve>();
    curve->GetNode()->AddChild("tap", hoseFrom);
    curve->GetNode()->AddChild("bend", hoseBend);
    Node* end = curve->GetNode()->AddChild("end");
    auto* draw = hoseNode->Add<DrawBezier>();
    draw->bezier = curve;
    auto* hose = hoseNode->Add<BathHose>();
    hose->line = draw;
    hose->end = end;
    hose->joint = joint;
    return head;
}
