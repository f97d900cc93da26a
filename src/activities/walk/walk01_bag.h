#pragma once

#include <array>

#include "activities/walk/walk.h"

/// The bag that the walk packs, and that the care steps put the wrapper, the bottle and the wand into.
class Walk01Bag : public Component {
public:
    /// Shows the bag `lift` above its shown place, or hides it.
    void MovePos(bool shown, Action act = {}, float time = 1, float lift = 0);
    /// Opens it; `callback` runs at once.
    void OpenBag(Action callback = {});
    /// For a bag that is open already.
    void FakeOpenBag(Action callback = {});
    void CloseBag(Action callback = {});
    /// Flies `tr` in, shrinking it to `scale`. Half-way it dives behind the front and `half` runs.
    void MoveToTrash(Node* tr, int sorting, float scale, Action act, Action half = {});
    Node* GetBagTransform() const { return obj; }
    bool Holds(const Node* thing) const { return DroppedIn(thing, collider); }

    /// The shown place and the hidden place.
    std::array<Ref<Node>, 2> pos;
    Ref<Node> obj;
    Ref<BezierMove> bezierMove;
    Ref<Skeleton> sk;
    /// Takes drops only while it is switched on.
    Ref<Collider> collider;
};
