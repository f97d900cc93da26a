/*
 * Switches the camera between its starting size and a share of it, one tween for each press. The
 * direction flips only when the tween completes, so the flag and the label tell what the next
 * press will do.
 */
#include "module/resolution/zoom_in_out_manager.h"

#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "module/resolution/camera_auto_aspect.h"

namespace Vorla::Module::Resolution {
namespace {

constexpr float kZoomedShare = 0.5f;
constexpr float kZoomSeconds = 1;

}  // namespace

void ZoomInOutManager::Awake() {
    _cam = cameraAutoAspect->GetNode()->Get<Camera>();
    _startCamSize = _cam->orthographicSize;
    ShowLabel();
}

void ZoomInOutManager::OnZoomInOut() {
    // Off until the tween ends, so a second press can't start a rival tween or flip the direction
    // twice.
    zoomInOutButton->interactable = false;
    // From a starting size of 3.6, the first press goes to 1.8 and the next back to 3.6.
    const float size = _isZoomIn ? _startCamSize * kZoomedShare : _startCamSize;
    Tweens::Field(_cam, _cam->orthographicSize, size, kZoomSeconds).OnComplete(Bind([this] {
        zoomInOutButton->interactable = true;
        _isZoomIn = !_isZoomIn;
        ShowLabel();
    }));
}

void ZoomInOutManager::ShowLabel() const {
    Text* label = zoomInOutButton->GetNode()->GetInChildren<Text>();
    if (label) label->SetText(_isZoomIn ? "Zoom In" : "Zoom Out");
}

}  // namespace Vorla::Module::Resolution
