/*
 * Works out rectangles from anchors and pivots, and lays out a tree in two passes. Sizes are
 * settled from the leaves up, as a group's size depends on its children; places are then set from
 * the top down, as they depend on the parent's final rectangle.
 */
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

void ArrangeUpwards(const Node* node) {
    for (const Node* child : node->Children()) {
        if (child->ActiveSelf()) ArrangeUpwards(child);
    }
    for (const auto& component : node->Components()) {
        auto* arranger = dynamic_cast<Arranger*>(component.get());
        if (arranger && component->Enabled()) arranger->Arrange();
    }
}

void PlaceChildren(const Node* node) {
    for (const Node* child : node->Children()) {
        if (!child->ActiveSelf()) continue;
        if (auto* rect = child->Get<RectTransform>()) rect->Apply();
        PlaceChildren(child);
    }
}

}  // namespace

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot * size, (1.f - pivot) * size};
}

void RectTransform::Stretch() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    anchoredPosition = sizeDelta = Vec2(0);
}

void RectTransform::Apply() {
    Node* node = GetNode();
    // Takes over a move made on the node itself: if it was put at 10 and now stands at 15,
    // anchoredPosition grows by 5. The first call has nothing to compare with, so the fields win.
    if (_applied) anchoredPosition += node->LocalPosition() - *_applied;
    const Rect parent = ParentRect();
    _applied = parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot) + anchoredPosition;
    if (node->LocalPosition() != *_applied) node->SetLocalPosition(*_applied);
}

Rect RectTransform::ParentRect() const {
    const Node* parent = GetNode()->Parent();
    const auto* rect = parent ? parent->Get<RectTransform>() : nullptr;
    return rect ? rect->LocalRect() : Rect();
}

Vec2 RectTransform::AnchorSpan() const {
    // In a parent 200 wide, anchors at 0.25 and 0.75 span 100. Equal anchors need no look at the
    // parent.
    return anchorMin == anchorMax ? Vec2(0) : (anchorMax - anchorMin) * ParentRect().Size();
}

void RebuildLayout(Node* root) {
    ArrangeUpwards(root);
    PlaceChildren(root);
}

}  // namespace Engine
