#pragma once

#include "engine/prelude.h"

namespace Engine {
class Camera;
}

namespace Vorla::Module::Resolution {

/// Sizes its node's camera so that the design area is always in view. Screens between 4:3 and 13:6 show more
/// of the world; beyond those the picture is framed with bars.
class CameraAutoAspect : public Component {
public:
    void SetSafetyArea(Vec2 area);
    void RefreshResolution();
    void SetCameraSize(Vec2 areaSize);
    Vec2 GetRealGameSize() const;
    Vec2 GetRealGameResolution() const;
    void SetViewportRect(Vec2 gameSize);

    int ExecutionOrder() const override { return -500; }

    /// Clear it while something else drives the camera's size.
    bool isRefreshPerUpdate = true;

protected:
    void Awake() override;
    void Update() override;

private:
    Ref<Camera> _camera;
    Vec2 _deviceSafetyArea{0};
    /// Half of what the whole screen would show without bars.
    Vec2 _screenHalfSize{0};
};

/// Keeps its node's camera at the size of the main camera.
class BackgroundCameraAutoSize : public Component {
public:
    void FollowCameraSize(float size);
    void SetRefreshUpdate(bool enable) { isRefreshUpdate = enable; }

    bool isRefreshUpdate = true;

protected:
    void Start() override;
    void Update() override;

private:
    void FollowMainCamera();
};

/// The scene's main camera, at the origin and fitted to the screen.
Camera* AddFittedCamera();

}  // namespace Vorla::Module::Resolution
