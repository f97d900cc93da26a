#pragma once

#include <functional>
#include <optional>

#include "engine/prelude.h"

namespace Engine {
class Camera;
}

/// The toolbox's positions and angles. A null camera means the main one.
namespace TendraCommon {

Vec2 GetMouseWorldPosition(const Camera* cam = nullptr);
Vec2 GetCanvasWorldPosition(const Camera* cam, Vec2 screenPoint);
/// The input manager's pointer, moved by `addPosition`, in the space of `parent`.
Vec2 GetTouchLocalPosition(const Node* parent, Vec2 addPosition = Vec2(0));
Vec2 GetViewportPoint(const Camera* cam, Vec2 pos);
Vec2 ViewportToWorldPoint(const Camera* cam, Vec2 pos);

/// The drop test: does the node's position lie in the zone?
bool IsInside(const Node* node, const Collider* zone);
/// The first point, going from `from` to `to` in steps of `step`, at which `wanted` holds; `to` is the last.
/// A quick finger's drag events lie far apart, and what it went over between them counts too.
std::optional<Vec2> FirstPointOnTheWay(Vec2 from, Vec2 to, const std::function<bool(Vec2)>& wanted,
                                       float step = 0.05f);

/// From 0 up to 360 degrees, counter-clockwise from up.
float GetAngle(Vec2 from, Vec2 to);
/// The point `pow` away from `center`, at `angle` degrees counter-clockwise from the right.
Vec2 GetAnglePos(float pow, float angle, Vec2 center);
/// `tempPos`, kept that far inside each edge of the playable area.
Vec2 GetPaddingPosition(float left, float right, float top, float bottom, Vec2 tempPos);
Vec2 GetDesignSize();
/// The point of a quadratic Bezier curve; `time` is limited to 0..1.
Vec2 GetCurve(Vec2 startPos, Vec2 centerPos, Vec2 endPos, float time);

}  // namespace TendraCommon
