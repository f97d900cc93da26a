/*
 * Places canvases on the screen, draws their trees and finds what lies under the pointer.
 * `Refresh` fits the root node to the camera or window and stores the transform that `Raycast`
 * uses later. Drawing goes from parent to child and from first to last, and the search goes the
 * opposite way, so that it meets the topmost graphic first.
 */
#include "engine/ui/canvas.h"

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_dispatch.h"

namespace Engine {
namespace {

struct Canvases : Service {
    std::vector<Ref<Canvas>> newestFirst;
};

bool Covers(const Node* node, Vec2 worldPoint) {
    // A node without a rectangle, or with an empty one in the world, covers no point.
    const auto* rect = node->Get<RectTransform>();
    return rect && !rect->WorldRect().Empty() && rect->LocalRect().Contains(node->ToLocal(worldPoint));
}

// An inactive node, a group that lets the pointer through, or a clip that misses the point rules
// out the whole branch. The checks on the graphic itself concern only that graphic, after its
// children had their turn.
Graphic* FindGraphicAt(const Node* node, Vec2 worldPoint) {
    if (!node->ActiveSelf()) return nullptr;
    if (const auto* group = node->Get<CanvasGroup>(); group && !group->blocksRaycasts) return nullptr;
    if (node->Get<RectClip>() && !Covers(node, worldPoint)) return nullptr;
    for (int i = node->ChildCount() - 1; i >= 0; --i) {
        if (Graphic* found = FindGraphicAt(node->Child(i), worldPoint)) return found;
    }
    auto* own = node->Get<Graphic>();
    return own && own->raycastTarget && own->Enabled() && Covers(node, worldPoint) ? own : nullptr;
}

}  // namespace

std::vector<Canvas*> Canvas::FrontToBack() {
    std::vector<Canvas*> active;
    for (Canvas* canvas : Use<Canvases>().newestFirst) {
        if (canvas && canvas->IsActiveAndEnabled()) active.push_back(canvas);
    }
    // Stable, so among equal orders the newest canvas stays in front.
    std::ranges::stable_sort(active, std::greater(), &Canvas::sortingOrder);
    return active;
}

void Canvas::Awake() {
    auto& canvases = Use<Canvases>().newestFirst;
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) { return !canvas; });
    canvases.emplace(canvases.begin(), this);
    Use<PointerDispatch>();
}

void Canvas::Refresh() {
    const Camera* camera = ShownBy();
    const Rect pixels = camera ? camera->PixelRect() : Rect{Vec2(0), Screen::Size()};
    // With no area to fill, the last placement is kept.
    if (pixels.Empty()) return;
    _worldToScreen = camera ? camera->WorldToScreenTransform() : Affine();

    Node* node = GetNode();
    const auto* scaler = node->Get<CanvasScaler>();
    _scaleFactor = scaler ? scaler->ScaleFor(pixels.Size()) : 1;
    RectOf(this)->sizeDelta = pixels.Size() / _scaleFactor;
    const Vec2 parentScale = node->Parent() ? node->Parent()->WorldScale() : Vec2(1);
    // Cancels the camera's zoom and the parent's scale. For 1920 by 1080 pixels and a reference of
    // 1280 by 720 the factor is 1.5; at 100 pixels to a world unit the world scale is 0.015, and
    // 1280 * 0.015 * 100 is 1920 again.
    node->SetLocalScale(_scaleFactor / _worldToScreen.x.x / parentScale);
    node->SetPosition(_worldToScreen.Inverse().Point(pixels.Center()));
    // Last, because the layout below depends on the size set above.
    RebuildLayout(node);
}

Graphic* Canvas::Raycast(Vec2 screenPoint) const {
    return FindGraphicAt(GetNode(), _worldToScreen.Inverse().Point(screenPoint));
}

void Canvas::Draw(DrawList& list) {
    DrawNode(GetNode(), color.a, list);
}

void Canvas::DrawNode(const Node* node, float alpha, DrawList& list) const {
    // Groups multiply down the tree: 0.5 inside 0.5 gives 0.25.
    if (const auto* group = node->Get<CanvasGroup>()) alpha *= group->alpha;
    if (alpha <= 0 || !node->ActiveSelf()) return;

    const auto* clip = node->Get<RectClip>();
    // Pushed only after the early return, so that each push meets its pop below.
    if (clip) list.PushClip(RectOf(clip)->LocalRect(), node->WorldTransform());
    for (const auto& component : node->Components()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        // Skipping this canvas keeps `Draw` from calling itself without end. A renderer's own zero
        // alpha hides only itself, not its children.
        if (!renderer || renderer == this || !renderer->Enabled() || renderer->color.a <= 0) continue;
        // Lends the renderer its faded alpha for one draw. Without putting it back, it would fade
        // further at every frame.
        const float ownAlpha = std::exchange(renderer->color.a, renderer->color.a * alpha);
        renderer->Draw(list);
        renderer->color.a = ownAlpha;
    }
    for (const Node* child : node->Children()) DrawNode(child, alpha, list);
    if (clip) list.PopClip();
}

float CanvasScaler::ScaleFor(Vec2 pixels) const {
    // For 1920 by 1440 against 1280 by 720 the ratios are 1.5 and 2. Unset gives 1.5, a match of 1
    // gives 2, and 0.5 gives their geometric mean, about 1.73.
    const Vec2 ratio = pixels / referenceResolution;
    if (!matchWidthOrHeight) return std::min(ratio.x, ratio.y);
    return std::pow(ratio.x, 1 - *matchWidthOrHeight) * std::pow(ratio.y, *matchWidthOrHeight);
}

}  // namespace Engine
