/*
 * Keeps the window size in a service of the current world, with each side at least 1, so Aspect
 * never divides by zero.
 */
#include "engine/core/screen.h"

#include "engine/core/service.h"

namespace Engine::Screen {
namespace {

struct Surface : Service {
    Vec2 size{1280, 720};
};

}  // namespace

Vec2 Size() {
    return Use<Surface>().size;
}

void SetSize(int width, int height) {
    Use<Surface>().size = {std::max(width, 1), std::max(height, 1)};
}

}  // namespace Engine::Screen
