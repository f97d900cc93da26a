/*
 * Decides per frame what is drawn into the window and what into a separate picture of the scene,
 * which is kept while a plain translucent rectangle covers everything. Without such a veil, the
 * damage goes straight to the window. With one, the veil is stripped from a copy of the frame, the
 * rest is compared and redrawn into the scene's picture, and the window then shows that picture
 * veiled, at once or one step later. The flags carried between steps record which of the two
 * surfaces is up to date.
 */
#include "engine/render/frame_plan.h"

#include <utility>

namespace Engine {

namespace {

/// The corners of the two triangles of a quad.
constexpr size_t kQuadIndices = 6;
/// How far a veil's edge may fall short of the screen's, in pixels: no pixel's middle lies in between.
constexpr float kEdgeSlack = 1.f / 64;

double AreaOf(const Rect& area) {
    return static_cast<double>(area.Size().x) * area.Size().y;
}

double AreaOf(const std::vector<Rect>& areas) {
    double pixels = 0;
    for (const Rect& area : areas) pixels += AreaOf(area);
    return pixels;
}

}  // namespace

std::optional<Pixel> VeilOf(const DrawList& frame) {
    if (frame.Batches().empty()) return std::nullopt;
    const Batch& last = frame.Batches().back();
    const Rect screen = {Vec2(0), frame.ScreenSize()};
    if (last.kind != Batch::Kind::Blended || last.texture || last.masking != MaskInteraction::None ||
        last.indexCount < kQuadIndices || last.clip != screen)
        return std::nullopt;
    // Neighbouring plain shapes share a batch, so only its last quad is tested: of 18 indices,
    // those from 12 on.
    const std::span<const uint32_t, kQuadIndices> corners(
        &frame.Indices()[last.firstIndex + last.indexCount - kQuadIndices], kQuadIndices);
    bool alongX = false;
    if (!IsRectangle(frame.Vertices(), corners, alongX)) return std::nullopt;
    const Vec2 p = frame.Vertices()[corners[0]].position;
    const Vec2 q = frame.Vertices()[corners[2]].position;
    const bool whole = glm::all(glm::lessThanEqual(glm::min(p, q), screen.min + kEdgeSlack)) &&
                       glm::all(glm::greaterThanEqual(glm::max(p, q), screen.max - kEdgeSlack));
    const Pixel color = frame.Vertices()[corners[0]].color;
    // A blend that adds light has an alpha of 0.
    if (!whole || color.a == 0 || color.a == 255) return std::nullopt;
    return color;
}

const FramePlan::Step& FramePlan::Plan(const DrawList& frame, float tolerance) {
    const Rect screen = {Vec2(0), frame.ScreenSize()};
    const std::optional<Pixel> veil = VeilOf(frame);
    // Its rectangles keep their room from frame to frame.
    _step.keepsWindow = _step.restoresWindow = false;
    _step.target = Target::Window;
    _step.drawn = nullptr;
    _step.veil = {};
    _step.redrawn.clear();
    _step.veiled.clear();
    if (!veil) {
        Redraw(frame, tolerance, Target::Window);
        // Until now the damage was measured against the scene's picture, so a partial redraw is
        // only right in the window once that picture is copied there.
        if (std::exchange(_veiled, false)) {
            // What is drawn anew everywhere needs nothing to stand on.
            _step.restoresWindow = AreaOf(_step.redrawn) < AreaOf(screen);
            // The textures of a stage that is gone are let go of.
            _scene = {};
        }
        return _step;
    }

    const bool entering = !std::exchange(_veiled, true);
    if (entering) {
        // A veil may have gone before its owed showing was done; that debt must not carry over to
        // a new one.
        _shown.reset();
        _owesShowing = false;
    }
    _step.veil = *veil;
    // Returns before comparing, so whatever changed in this frame is still found by the next
    // comparison, against what was last drawn.
    if (std::exchange(_owesShowing, false)) {
        ShowVeiled(std::span(&screen, 1));
        return _step;
    }
    _scene = frame;
    _scene.RemoveFrontmost(kQuadIndices);
    Redraw(_scene, tolerance, Target::Scene);
    _step.keepsWindow = entering && AreaOf(_step.redrawn) < AreaOf(screen);
    // An empty `_shown` counts as a change too, so the whole window is veiled.
    const bool veilChanged = _shown != veil;
    if (_step.redrawn.empty()) {
        if (veilChanged) ShowVeiled(std::span(&screen, 1));
        return _step;
    }
    if (!keepsToAScreen) {
        ShowVeiled(veilChanged ? std::span(&screen, 1) : std::span(_step.redrawn));
    } else if (!veilChanged && _geometry.ShadedPixels() + AreaOf(_step.redrawn) <= AreaOf(screen)) {
        ShowVeiled(_step.redrawn);
    } else {
        _owesShowing = true;
        // The window no longer matches the scene's picture, which has just moved on.
        _shown.reset();
    }
    return _step;
}

void FramePlan::Redraw(const DrawList& frame, float tolerance, Target target) {
    _step.target = target;
    const std::vector<Rect>& changed = _damage.Compare(frame, tolerance);
    _step.redrawn.assign(changed.begin(), changed.end());
    _step.drawn = &_damage.Drawn();
    if (!_step.redrawn.empty()) _geometry.Cut(*_step.drawn, _step.redrawn);
}

void FramePlan::ShowVeiled(std::span<const Rect> areas) {
    _step.veiled.assign(areas.begin(), areas.end());
    _shown = _step.veil;
}

double FramePlan::ShadedPixels() const {
    // With nothing redrawn, the geometry was not cut again and still holds an earlier step's
    // count.
    return (_step.redrawn.empty() ? 0 : _geometry.ShadedPixels()) + AreaOf(_step.veiled);
}

void FramePlan::Forget() {
    _damage.Forget();
    _shown.reset();
    _owesShowing = false;
}

}  // namespace Engine
