/*
 * Converts points between screen, viewport, world and local space, and does the geometry for
 * drags, angles and curves. The camera functions go through OrMain, so a null camera is replaced
 * before it is used. Nothing is stored here: pointer and screen size are asked for at each call.
 */
#include "framework/toolbox/positions.h"

#include "engine/render/camera.h"
#include "module/input/input_manager.h"
#include "module/resolution/resolution_manager.h"

using Vorla::Module::Input::InputManager;
using Vorla::Module::Resolution::ResolutionManager;

namespace TendraCommon {
namespace {

const Camera* OrMain(const Camera* cam) {
    return cam ? cam : Camera::Main();
}

/// Unlike std::clamp it takes limits that have crossed.
float Limit(float value, float low, float high) {
    // With limits of 2 and 1, a value of 1.5 gives 2 and a value of 3 gives 1.
    return value < low ? low : std::min(value, high);
}

}  // namespace

Vec2 GetMouseWorldPosition(const Camera* cam) {
    return GetCanvasWorldPosition(cam, Input::PointerPosition());
}

Vec2 GetCanvasWorldPosition(const Camera* cam, Vec2 screenPoint) {
    return OrMain(cam)->ScreenToWorld(screenPoint);
}

Vec2 GetTouchLocalPosition(const Node* parent, Vec2 addPosition) {
    // The offset is added before the conversion, so it is in world units whatever the parent's
    // scale.
    return parent->ToLocal(InputManager::Instance()->GetInputWorldPosition() + addPosition);
}

Vec2 GetViewportPoint(const Camera* cam, Vec2 pos) {
    return OrMain(cam)->WorldToViewport(pos);
}

Vec2 ViewportToWorldPoint(const Camera* cam, Vec2 pos) {
    return OrMain(cam)->ViewportToWorld(pos);
}

bool IsInside(const Node* node, const Collider* zone) {
    return zone->OverlapPoint(node->Position());
}

std::optional<Vec2> FirstPointOnTheWay(Vec2 from, Vec2 to, const std::function<bool(Vec2)>& wanted,
                                       float step) {
    // Rounding up keeps the steps no longer than `step`: 0.12 at 0.05 makes 3 steps of 0.04. At
    // least one step avoids a division by zero and still tests `to` when both points are equal.
    // `from` itself is not tested.
    const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, to) / step)));
    for (int i = 1; i <= steps; ++i) {
        const Vec2 point = Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps));
        if (wanted(point)) return point;
    }
    return std::nullopt;
}

float GetAngle(Vec2 from, Vec2 to) {
    // Adding 270 turns an angle from the right into one from up without going negative: 90 becomes
    // 360 and wraps to 0.
    return from == to ? 0 : std::fmod(AngleOf(to - from) + 270, 360.f);
}

Vec2 GetAnglePos(float pow, float angle, Vec2 center) {
    return center + pow * Direction(angle);
}

Vec2 GetPaddingPosition(float left, float right, float top, float bottom, Vec2 tempPos) {
    // Used as half extents round a centre at (0, 0): with 8 across and a `left` of 1, x stops at
    // -7.
    const Vec2 half = ResolutionManager::Instance()->GameRealSize();
    return {Limit(tempPos.x, left - half.x, half.x - right), Limit(tempPos.y, bottom - half.y, half.y - top)};
}

Vec2 GetDesignSize() {
    return {ResolutionManager::DEFAULT_SAFETY_AREA_WIDTH, ResolutionManager::DEFAULT_SAFETY_AREA_HEIGHT};
}

Vec2 GetCurve(Vec2 startPos, Vec2 centerPos, Vec2 endPos, float time) {
    const float t = Clamp01(time);
    return Lerp(Lerp(startPos, centerPos, t), Lerp(centerPos, endPos, t), t);
}

}  // namespace TendraCommon
