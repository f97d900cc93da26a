/*
 * Flies a prop by tweening a progress value from 0 to 1 and working out the curve point from the
 * three nodes at each step. SetPos lays out the curve, and MoveBezier then needs all three nodes
 * in place. The progress and the `isMove` flag belong to the component, so it serves one flight at
 * a time.
 */
#include "framework/widgets/bezier_move.h"

#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "framework/toolbox/positions.h"
#include "framework/toolbox/timing.h"

namespace {

void SetOrder(const Node* node, int order) {
    if (auto* sprite = node->Get<SpriteRenderer>()) sprite->sortingOrder = order;
    if (auto* skeleton = node->Get<Skeleton>()) skeleton->sortingOrder = order;
    if (auto* group = node->Get<SortingGroup>()) group->sortingOrder = order;
}

}  // namespace

void BezierMove::MoveBezier(Node* tr, int sorting, float animationTime, float scale, Action halfCallback,
                            Action callback) {
    isMove = true;
    Tweens::Scale(tr, scale, animationTime);
    const auto fly = [this, prop = Ref(tr)](float progress) {
        a = progress;
        const Vec2 point =
            TendraCommon::GetCurve(pos[0]->Position(), pos[1]->Position(), pos[2]->Position(), a);
        // The prop may be destroyed on the way; the flight then runs on without it and still ends
        // with `callback`.
        if (prop) prop->SetPosition(point);
    };
    Tweens::Float(0, 1, animationTime, Bind(fly)).SetEase(Ease::Linear).OnComplete(Bind([this, callback] {
        isMove = false;
        callback();
    }));
    TendraCommon::DelayCallback(animationTime / 2, tr->Bind([tr, sorting, halfCallback] {
        // Runs while the prop still has its old sorting order.
        halfCallback();
        SetOrder(tr, sorting);
    }));
}

void BezierMove::SetPos(const Node* start, Node* end) {
    // Stored first, so that a null `end` reuses the previous end point.
    if (end) pos[2] = end;
    SetPos(start->Position(), pos[2]->Position());
}

void BezierMove::SetPos(Vec2 start, Vec2 end) {
    // The control point keeps its height and only moves sideways: from (0, 0) to (4, 1) with
    // height 3 it lands at (2, 3).
    const float height = pos[1]->Position().y;
    pos[0]->SetPosition(start);
    pos[2]->SetPosition(end);
    pos[1]->SetPosition({(start.x + end.x) / 2, height});
}
