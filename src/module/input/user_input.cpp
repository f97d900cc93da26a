/*
 * Makes a node touchable and moves it within limits while it is dragged. Enabling and disabling
 * register it with InputManager, which picks it by its collider and calls Move with the wanted
 * position. Move applies the allowed directions and then, if boundraryScreen is set, keeps the
 * object inside the movable boundary or the view. That step uses paddings computed by
 * RefreshColliderData, which must run again when the collider, the scale or the custom paddings
 * change.
 */
#include "module/input/user_input.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/skeleton/skeleton.h"
#include "module/input/input_manager.h"
#include "module/native/native_manager.h"
#include "module/resolution/resolution_manager.h"

namespace Vorla::Module::Input {
namespace {

Rect AllowedArea() {
    if (const BoxCollider* boundary = InputManager::Instance()->MovableBoundary()) {
        return Rect::Around(boundary->GetNode()->Position() + boundary->offset, boundary->size);
    }
    const Camera* camera = Camera::Main();
    // The view's shape, not the window's: an upright window has bars above and below.
    const Vec2 view = camera->PixelRect().Size();
    // The ratio is capped, so very wide views leave their sides unused. With an orthographicSize
    // of 5, a 1920 by 1080 view allows about 17.8 by 10 units, and a 2400 by 1000 view is cut from
    // 24 to about 21.7 wide.
    const float ratio = std::min(InputManager::MaxScreenRatio, view.x / view.y);
    return Rect::Around(camera->GetNode()->Position(), 2 * camera->orthographicSize * Vec2(ratio, 1));
}

Vec2 HalfSize(const Collider* collider) {
    if (const auto* circle = dynamic_cast<const CircleCollider*>(collider)) return Vec2(circle->radius);
    if (const auto* box = dynamic_cast<const BoxCollider*>(collider)) return box->size / 2.f;
    // The unchecked cast relies on a polygon being the only kind left after circle and box.
    const std::vector<Vec2>& points = static_cast<const PolygonCollider*>(collider)->points;
    if (points.empty()) return Vec2(0);
    Rect box{points.front(), points.front()};
    for (const Vec2 point : points) box = box.Including(point);
    return box.Size() / 2.f;
}

}  // namespace

void UserInput::Awake() {
    SaveStartPosition();
    if (useDrag) RefreshColliderData();
}

void UserInput::OnEnable() {
    InputManager::Instance()->Add(this);
}

void UserInput::OnDisable() {
    // The manager may be gone already, for instance at shutdown, and then there is nothing to
    // leave.
    if (InputManager::Exist()) InputManager::Instance()->Remove(this);
}

void UserInput::SetInteractable(bool interactable) {
    if (interactable) {
        InputManager::Instance()->Add(this);
    } else {
        InputManager::Instance()->Remove(this);
    }
    _interactable = interactable;
}

void UserInput::RemoveAllListeners() {
    onPress.RemoveAllListeners();
    onDrag.RemoveAllListeners();
    onRelease.RemoveAllListeners();
}

void UserInput::Move(Vec2 to) {
    const Vec2 from = GetNode()->Position();
    // Each axis is judged by itself: a forbidden direction keeps the present coordinate, while the
    // other axis can still follow the pointer.
    if (!allowXAxis || (!allowLeft && to.x < from.x) || (!allowRight && to.x > from.x)) to.x = from.x;
    if (!allowYAxis || (!allowDown && to.y < from.y) || (!allowUp && to.y > from.y)) to.y = from.y;
    if (boundraryScreen) to = Confined(to);
    if (to != from) GetNode()->SetPosition(to);
}

// Not std::clamp: the area may be smaller than the object.
Vec2 UserInput::Confined(Vec2 position) const {
    const Rect area = AllowedArea();
    const Vec2 low = area.min + _paddingBelow;
    const Vec2 high = area.max - _paddingAbove;
    if (allowXAxis) position.x = position.x < low.x ? low.x : std::min(position.x, high.x);
    if (allowYAxis) position.y = position.y > high.y ? high.y : std::max(position.y, low.y);
    return position;
}

void UserInput::RefreshColliderData() {
    const Collider* collider = TouchCollider();
    if (!collider) return;
    Vec2 scale = GetNode()->WorldScale();
    // A circle grows with the larger axis: scaled by (2, 3), a radius of 0.5 reaches 1.5 both
    // ways.
    if (ColliderType() == EColliderType::Circle) scale = Vec2(std::max(scale.x, scale.y));
    const Vec2 half = HalfSize(collider);
    // The paddings run from the node's position to the collider's edges, so an offset makes them
    // unequal. With half a width of 1, an offset of 0.25 and a scale of 2, the left padding is 1.5
    // and the right one 2.5.
    _paddingBelow = (half - collider->offset) * scale + Vec2(customPaddingLeft, customPaddingBottom);
    _paddingAbove = (half + collider->offset) * scale + Vec2(customPaddingRight, customPaddingTop);

    if (addBannerHeight && !InputManager::Instance()->MovableBoundary()) {
        const float unitHeight = Resolution::ResolutionManager::Instance()->GameRealSize().y;
        // Adding is harmless on repeated calls, because the padding was computed afresh above.
        // Only the lower edge gives way to the banner, and not when a movable boundary is set.
        _paddingBelow.y +=
            Native::NativeManager::NativeBridge()->GetBannerHeight(unitHeight, Screen::Height());
    }
}

int UserInput::GetZOrder() const {
    // A sprite goes before a skeleton, and an input with neither has order 0.
    const Renderer* look = GetNode()->GetInChildren<SpriteRenderer>();
    if (!look) look = GetNode()->GetInChildren<Skeleton>();
    return look ? look->sortingOrder : 0;
}

Collider* UserInput::TouchCollider() const {
    // An assigned collider goes first; otherwise the node's own is looked up on each call, and it
    // may be null.
    return touchCollider ? touchCollider.Get() : GetNode()->Get<Collider>();
}

UserInput::EColliderType UserInput::ColliderType() const {
    if (dynamic_cast<BoxCollider*>(TouchCollider())) return EColliderType::Box;
    // Circle is also the answer when there is no collider at all.
    return dynamic_cast<PolygonCollider*>(TouchCollider()) ? EColliderType::Polygon : EColliderType::Circle;
}

void UserInput::FindColliderType() {
    Node* node = GetNode();
    // Replaces any assigned collider, trying circle, box and polygon in turn, and adds a circle if
    // the node has none, so touchCollider is set afterwards.
    touchCollider = node->Get<CircleCollider>();
    if (!touchCollider) touchCollider = node->Get<BoxCollider>();
    if (!touchCollider) touchCollider = node->Get<PolygonCollider>();
    if (!touchCollider) touchCollider = node->Add<CircleCollider>();
}

void UserInput::ModifyCollsionRadius(float radius) {
    // Another kind of collider is left as it is and logged, and a missing one is passed over
    // silently. The drag paddings keep the old radius until RefreshColliderData runs.
    if (auto* circle = dynamic_cast<CircleCollider*>(TouchCollider())) {
        circle->radius = radius;
    } else if (TouchCollider()) {
        Log::Error("CircleCollider를 찾을수 없습니다 {}", GetNode()->Name());
    }
}

void UserInput::ModifyCollisionSize(Vec2 size) {
    if (auto* box = dynamic_cast<BoxCollider*>(TouchCollider())) {
        box->size = size;
    } else if (TouchCollider()) {
        Log::Error("BoxCollider 찾을수 없습니다 {}", GetNode()->Name());
    }
}

}  // namespace Vorla::Module::Input
