#pragma once

#include "engine/prelude.h"

namespace Engine {
class Button;
class Camera;
}  // namespace Engine

namespace Vorla::Module::Resolution {

class CameraAutoAspect;

/// A test button that zooms the camera in and out. The camera's fitting must not refresh in every frame.
class ZoomInOutManager : public Component {
public:
    void OnZoomInOut();

    Ref<CameraAutoAspect> cameraAutoAspect;
    Ref<Button> zoomInOutButton;

protected:
    void Awake() override;

private:
    void ShowLabel() const;

    Ref<Camera> _cam;
    bool _isZoomIn = true;
    float _startCamSize = 0;
};

}  // namespace Vorla::Module::Resolution
