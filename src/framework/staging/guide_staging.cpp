/*
 * Builds the guide hands and sets their timings. AddGuide makes an inactive node with the guide
 * component and the hand picture; AddGuideBetween and AddGuideOnCircle extend it for a line and a
 * circle, and the public functions add a trail, ripples or a pause between loops where the gesture
 * needs them. The templates fill fields by name, so a guide class fits if it has those fields.
 * `order` belongs to the hand, and trails and ripples are sorted one below it.
 */
#include "framework/staging/guide_staging.h"

#include "engine/render/staging.h"

namespace {

constexpr float kTrailWidth = 0.22f;
constexpr Color kTrailColor = Color::Hex(0xffc93d, 0.85f);

template <class Guide>
Guide* AddGuide(Node* parent, Vec2 position, int order) {
    Node* node = Node::Create("guide hand", parent, position);
    // Switched off before the component goes on, so the fields set here and by the callers are in
    // place before the node is activated.
    node->SetActive(false);
    auto* guide = node->Add<Guide>();
    guide->basicSpr = Sprite::Find("cast/guide_point");
    guide->holdSpr = Sprite::Find("cast/guide_press");
    guide->handle = AddPicture(node, "cast/guide_point", Vec2(0), order)->GetNode();
    // AddHoldGuide replaces this with 0.4 once the guide is returned.
    guide->startDelay = 0;
    return guide;
}

TrailRenderer* AddTrail(Node* handle, int order) {
    auto* trail = handle->Add<TrailRenderer>();
    trail->startWidth = kTrailWidth;
    trail->color = kTrailColor;
    trail->sortingOrder = order - 1;
    return trail;
}

template <class Guide>
Guide* AddGuideBetween(Node* parent, Vec2 from, Vec2 to, int order) {
    // The guide's node stays at the parent's origin, so `from` and `to` can be given to the spots
    // as positions local to `parent`.
    auto* guide = AddGuide<Guide>(parent, Vec2(0), order);
    Node* spots = guide->GetNode()->AddChild("spots");
    guide->startSpot = spots->AddChild("start", from);
    guide->endSpot = spots->AddChild("end", to);
    guide->trailRenderer = AddTrail(guide->handle, order);
    guide->spriteChangeDelay = 0.05f;
    guide->moveStartDelay = 0.1f;
    guide->moveDuration = 0.8f;
    return guide;
}

template <class Guide>
Guide* AddGuideOnCircle(Node* parent, Vec2 center, float radius, int order) {
    auto* guide = AddGuide<Guide>(parent, center, order);
    guide->radius = radius;
    guide->circle = guide->GetNode()->AddChild("circle");
    // The pivot stands one unit above the circle's middle whatever the radius is; the radius goes
    // to the guide as a number.
    guide->pivot = guide->circle->AddChild("pivot", {0, 1});
    return guide;
}

SpriteRenderer* AddRipple(const Component* guide, float scale, int order) {
    SpriteRenderer* ripple = AddPicture(guide->GetNode(), "common/guide_ripple", Vec2(0), order - 1);
    ripple->GetNode()->SetLocalScale(scale);
    return ripple;
}

}  // namespace

HandsGuideDrag* AddDragGuide(Node* parent, Vec2 from, Vec2 to, int order) {
    return AddGuideBetween<HandsGuideDrag>(parent, from, to, order);
}

HandsGuideDragTwoSide* AddBackAndForthGuide(Node* parent, Vec2 from, Vec2 to, int order) {
    auto* guide = AddGuideBetween<HandsGuideDragTwoSide>(parent, from, to, order);
    guide->loopInterval = 0.1f;
    return guide;
}

HandsGuideTouch* AddTapGuide(Node* parent, Vec2 position, int order) {
    auto* guide = AddGuide<HandsGuideTouch>(parent, position, order);
    guide->pointEffectSRr = AddRipple(guide, 1, order);
    guide->loopInterval = 0.5f;
    return guide;
}

HandsGuideHold* AddHoldGuide(Node* parent, Vec2 position, int order) {
    auto* guide = AddGuide<HandsGuideHold>(parent, position, order);
    // Three ripples on the same spot and at the same order, listed from the smallest to the
    // largest.
    guide->pointEffectSRrs = {AddRipple(guide, 0.6f, order), AddRipple(guide, 1, order),
                              AddRipple(guide, 1.4f, order)};
    guide->startDelay = 0.4f;
    guide->loopInterval = 0.5f;
    return guide;
}

HandsGuideAllSide* AddCirclingGuide(Node* parent, Vec2 center, float radius, int order) {
    return AddGuideOnCircle<HandsGuideAllSide>(parent, center, radius, order);
}

HandsGuideCircle* AddSwingingGuide(Node* parent, Vec2 center, float radius, int order) {
    auto* guide = AddGuideOnCircle<HandsGuideCircle>(parent, center, radius, order);
    guide->trailRenderer = AddTrail(guide->handle, order);
    guide->loopInterval = 0.2f;
    return guide;
}
