/*
 * Keeps a list of the cameras made, from which the active ones are picked afresh on each request,
 * and works out how a camera's view maps to the window.
 */
#include "engine/render/camera.h"

#include "engine/core/screen.h"
#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace Engine {

namespace {

struct Cameras : Service {
    std::vector<Ref<Camera>> made;
};

bool IsActive(const Camera* camera) {
    return camera && camera->Enabled() && camera->GetNode()->ActiveInHierarchy();
}

}  // namespace

Camera::Camera() {
    auto& made = Use<Cameras>().made;
    // References to cameras that are gone are dropped here, so the list does not grow from scene
    // to scene.
    std::erase_if(made, [](const Ref<Camera>& camera) { return !camera; });
    made.emplace_back(this);
}

Camera* Camera::Main() {
    for (Camera* camera : Use<Cameras>().made) {
        if (IsActive(camera) && camera->drawsScene) return camera;
    }
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> active;
    for (Camera* camera : Use<Cameras>().made) {
        if (IsActive(camera)) active.push_back(camera);
    }
    // Stable, so cameras of equal depth draw in the order in which they were made.
    std::stable_sort(active.begin(), active.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return active;
}

Rect Camera::PixelRect() const {
    return {viewport.min * Screen::Size(), viewport.max * Screen::Size()};
}

Rect Camera::WorldBounds() const {
    return Rect::Around(GetNode()->Position(), Vec2(Aspect(), 1) * 2.f * orthographicSize);
}

Affine Camera::WorldToScreenTransform() const {
    const Rect pixels = PixelRect();
    // With 720 pixels of height and a size of 3.6, this is 720 / 7.2 = 100. The shift below then
    // puts the node's position at the centre of the viewport.
    const float pixelsPerUnit = pixels.Size().y / (2 * orthographicSize);
    return Affine::Of(pixels.Center() - GetNode()->Position() * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

}  // namespace Engine
