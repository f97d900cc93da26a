#pragma once

#include <array>

#include "activities/diaper/diaper.h"

/// The trash can that the first two steps share.
class DiaperTrash : public Component {
public:
    /// Only a change of the lid makes a sound.
    void SetTrashAni(bool closed);
    /// Brings the can in, or sends it away.
    void MovePos(bool in, Action act = {});
    /// Throws `object` into the can, shrinking it to `scale`.
    void MoveToTrash(Node* object, float scale, Action act);
    bool IsUnder(const Node* object) const { return IsInside(object, collider); }

    /// Small enough to vanish behind the can's front.
    static constexpr float kThrownScale = 0.7f;

    /// Where the can stands while it is in use, and where it goes afterwards.
    std::array<Ref<Node>, 2> pos;
    Ref<Node> obj;
    Ref<Skeleton> sk;
    Ref<BezierMove> bezierMove;
    /// The drop zone.
    Ref<Collider> collider;
};
