#pragma once

#include <array>

#include "engine/prelude.h"

/// The babysitter's helping hand, which rises from below the screen to hold out a prop.
class ObjectHand : public Component {
public:
    /// Rises with `tr` riding on it.
    void HandUp(Node* tr, Action callback = {});
    /// Sinks, with `tr` or empty.
    void HandDown(Node* tr = nullptr, Action callback = {});
    /// Rises to catch `tr`, which flies back to `endPos`, its home in the holder that the hand brought; with
    /// "object_put" unless `quietly`.
    void JustHandUp(Node* tr, Node* endPos, Action callback = {}, bool quietly = false);
    /// Moves the widget to the origin, with the hand lowered.
    void Init(int index);
    /// True from when it starts to rise until it starts to sink.
    bool IsUp() const { return _up; }

    /// Raised and lowered.
    std::array<Ref<Node>, 2> handPos;
    /// The spot on the hand where a prop sits.
    Ref<Node> objectPos;
    Ref<Node> hand;
    /// The time to rise or sink, and that of half a squash.
    float dur = 0.8f;
    float dur2 = 0.15f;

private:
    void Carry(Node* tr, Vec2 offset, const Node* to, Action callback);
    Action Holding(Node* tr, Vec2 offset);
    Tween Squash(Node* node) const;

    bool _up = false;
};
