#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace Engine {

/// Gives a node under a canvas a rectangle, in design pixels with y up. The node's origin is the pivot; its
/// scale and rotation stay its own. Moving the node moves `anchoredPosition` with it.
class RectTransform : public Component {
public:
    /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with the parent.
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    /// From the anchors to the pivot.
    Vec2 anchoredPosition{0};
    /// The size, less the distance between the anchors.
    Vec2 sizeDelta{0};

    Vec2 Size() const { return sizeDelta + AnchorSpan(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { sizeDelta = size - AnchorSpan(); }

    /// Round the node's origin.
    Rect LocalRect() const;
    Rect WorldRect() const { return GetNode()->WorldTransform().Bounds(LocalRect()); }

    /// Covers the parent exactly.
    void Stretch();

    /// Moves the node to where the fields say. The canvas does it at the end of each frame.
    void Apply();

private:
    Rect ParentRect() const;
    Vec2 AnchorSpan() const;

    std::optional<Vec2> _applied;
};

/// The rectangle of the node that carries `component`.
inline RectTransform* RectOf(const Component* component) {
    return component->GetNode()->Get<RectTransform>();
}

/// A component that sizes or places rectangles. Those below it have had their turn before it.
class Arranger {
public:
    virtual void Arrange() = 0;

protected:
    ~Arranger() = default;
};

/// Brings the sizes and places of `root` and all below it up to date now.
void RebuildLayout(Node* root);

}  // namespace Engine
