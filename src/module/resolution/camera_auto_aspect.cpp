/*
 * Fits a camera to the screen in steps that feed one another: a size that shows the whole safety
 * area, the part of that view within the aspect limits, and a viewport cut to that part. The
 * playable sizes go to `ResolutionManager`, from which canvases and anchored boxes read them. A
 * second component copies the main camera's size to the camera on its own node.
 */
#include "module/resolution/camera_auto_aspect.h"

#include "engine/render/camera.h"
#include "module/resolution/resolution_manager.h"

namespace Vorla::Module::Resolution {
namespace {

using Limits = ResolutionManager;

/// What is left of `size`, which has the screen's shape, within the aspect limits.
Vec2 WithinAspectLimits(Vec2 size) {
    // At aspect 2.4 a half size of 8.64 x 3.6 is cut to about 7.8 x 3.6: too wide loses width, too
    // narrow loses height.
    if (Screen::Aspect() > Limits::MAX_ASPECT) return {size.y * Limits::MAX_ASPECT, size.y};
    if (Screen::Aspect() < Limits::MIN_ASPECT) return {size.x, size.x / Limits::MIN_ASPECT};
    return size;
}

Vec2 HalfInUnits(Vec2 pixels) {
    return pixels / (2.f * Limits::PPU);
}

}  // namespace

void CameraAutoAspect::Awake() {
    _camera = GetNode()->Get<Camera>();
    SetSafetyArea({Limits::DEFAULT_SAFETY_AREA_WIDTH, Limits::DEFAULT_SAFETY_AREA_HEIGHT});
    RefreshResolution();
}

void CameraAutoAspect::Update() {
    if (isRefreshPerUpdate) RefreshResolution();
}

void CameraAutoAspect::SetSafetyArea(Vec2 area) {
    _deviceSafetyArea = area;
    ResolutionManager::Instance()->currentSafetyArea = area;
}

void CameraAutoAspect::RefreshResolution() {
    // Comes first, because both getters and the viewport work from the `_screenHalfSize` it sets.
    SetCameraSize(_deviceSafetyArea);
    ResolutionManager::Instance()->SetGameRealSize(GetRealGameSize());
    ResolutionManager::Instance()->SetGameRealResolution(GetRealGameResolution());
    SetViewportRect(GetRealGameSize());
}

void CameraAutoAspect::SetCameraSize(Vec2 areaSize) {
    const float aspect = Screen::Aspect();
    const Vec2 half = HalfInUnits(areaSize);
    // The tighter side decides. For 1280 x 720 the half is 6.4 x 3.6: aspect 2 takes the height,
    // 3.6, and 4:3 takes the width, 6.4 / 1.333 = 4.8.
    _camera->orthographicSize = aspect > Limits::DEFAULT_ASPECT ? half.y : half.x / aspect;
    _screenHalfSize = _camera->orthographicSize * Vec2(aspect, 1);
}

Vec2 CameraAutoAspect::GetRealGameSize() const {
    return WithinAspectLimits(_screenHalfSize);
}

Vec2 CameraAutoAspect::GetRealGameResolution() const {
    return WithinAspectLimits(Screen::Size());
}

void CameraAutoAspect::SetViewportRect(Vec2 gameSize) {
    _camera->viewport = Rect::Around(Vec2(0.5f), gameSize / _screenHalfSize);
    // Bars above and below shorten the viewport, so the size must shrink with it or the picture
    // would be squeezed. At aspect 1 the size 6.4 becomes 4.8, in a viewport 0.75 of the screen
    // high. Bars at the sides leave the height alone.
    if (Screen::Aspect() <= Limits::MIN_ASPECT) {
        _camera->orthographicSize = HalfInUnits(_deviceSafetyArea).x / Limits::MIN_ASPECT;
    }
}

void BackgroundCameraAutoSize::FollowCameraSize(float size) {
    GetNode()->Get<Camera>()->orthographicSize = size;
}

void BackgroundCameraAutoSize::Start() {
    FollowMainCamera();
}

void BackgroundCameraAutoSize::Update() {
    if (isRefreshUpdate) FollowMainCamera();
}

void BackgroundCameraAutoSize::FollowMainCamera() {
    if (const Camera* main = Camera::Main()) FollowCameraSize(main->orthographicSize);
}

Camera* AddFittedCamera() {
    Node* node = Node::Create("Main Camera");
    auto* camera = node->Add<Camera>();
    node->Add<CameraAutoAspect>();
    return camera;
}

}  // namespace Vorla::Module::Resolution
