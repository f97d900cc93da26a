/*
 * Picks the canvas's scaling side in every frame from the shape of the playable pixels.
 */
#include "module/resolution/canvas_scaler_match.h"

#include "engine/ui/canvas.h"
#include "module/resolution/resolution_manager.h"

namespace Vorla::Module::Resolution {

void CanvasScalerMatch::Update() {
    const Vec2 pixels = ResolutionManager::Instance()->GameRealResolution();
    // Until a resolution is stored the height is 0; the test avoids dividing by it.
    const bool isNarrow = pixels.y > 0 && pixels.x / pixels.y < ResolutionManager::DEFAULT_ASPECT;
    GetNode()->Get<CanvasScaler>()->matchWidthOrHeight = isNarrow ? 0 : 1;
}

}  // namespace Vorla::Module::Resolution
