#include "driver/observation.h"

#include "engine/core/type_name.h"
#include "engine/render/camera.h"

std::vector<Touchable> Touchables() {
    return {};
}

std::string RunningStepName() {
    return {};
}

std::optional<Dialog> TopDialog() {
    return std::nullopt;
}

Vec2 ToPixel(Vec2 worldPoint) {
    return Camera::Main()->WorldToScreen(worldPoint);
}

Vec2 ToWorld(Vec2 pixel) {
    return Camera::Main()->ScreenToWorld(pixel);
}
