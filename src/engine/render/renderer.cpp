/*
 * Sets which side of the masks shows and the masks themselves together, replacing the list that
 * was there before.
 */
#include "engine/render/renderer.h"

namespace Engine {

void Renderer::ShowInside(std::vector<Ref<SpriteMask>> shapes) {
    maskInteraction = MaskInteraction::VisibleInside;
    masks = std::move(shapes);
}

void Renderer::ShowOutside(std::vector<Ref<SpriteMask>> shapes) {
    maskInteraction = MaskInteraction::VisibleOutside;
    masks = std::move(shapes);
}

}  // namespace Engine
