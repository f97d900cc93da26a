#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace Engine {

class SpriteMask;

/// Base of every component that is seen. Higher orders lie in front; equal ones draw in tree order.
class Renderer : public Component {
public:
    Color color;
    int sortingOrder = 0;

    MaskInteraction maskInteraction = MaskInteraction::None;
    /// The masks for `maskInteraction`; with none named, all in the scene. Hidden ones do not count.
    std::vector<Ref<SpriteMask>> masks;

    void ShowInside(std::vector<Ref<SpriteMask>> shapes);
    void ShowOutside(std::vector<Ref<SpriteMask>> shapes);

    /// Adds the renderer's look to the frame. Frames are not always drawn, so nothing that the game reads
    /// may change here.
    virtual void Draw(DrawList& list) = 0;

    /// An overlay is drawn after the cameras and over the whole window, in screen pixels.
    virtual bool IsOverlay() const { return false; }
    /// True when `Draw` takes care of the renderers on the nodes below, which the frame then leaves alone.
    virtual bool DrawsChildren() const { return false; }
};

/// Makes the renderers on its node and below sort among themselves, and as one against the rest.
class SortingGroup : public Component {
public:
    explicit SortingGroup(int order = 0) : sortingOrder(order) {}

    int sortingOrder;
};

/// An unseen shape, the solid part of a sprite, that renderers can be shown inside or outside of.
class SpriteMask : public Component {
public:
    explicit SpriteMask(Sprite shape = {}) : sprite(std::move(shape)) {}

    Sprite sprite;
};

}  // namespace Engine
