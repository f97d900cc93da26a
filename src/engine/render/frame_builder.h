#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/render/draw_list.h"

namespace Engine {

class Node;
class Renderer;
class SpriteMask;

/// Turns the world as it stands into a draw list: each camera's view, then the overlays. Needs no GL.
class FrameBuilder {
public:
    /// The list holds until the next call.
    const DrawList& Build();
    /// The renderers of the world in the order they are drawn, the backmost first; overlays aside.
    static std::vector<Renderer*> SceneInDrawOrder();

private:
    /// A renderer, or else a sorting group with its members.
    struct Item {
        int order;
        Renderer* renderer;
        std::vector<Item> members;
    };

    static void Sort(std::vector<Item>& items);
    void Collect(const Node& node, std::vector<Item>& items);
    static void Flatten(const std::vector<Item>& items, std::vector<Renderer*>& renderers);
    void Draw(const std::vector<Item>& items);
    std::vector<MaskShape> MasksOf(const Renderer& renderer) const;

    DrawList _list;
    std::vector<Item> _scene;
    std::vector<Item> _overlays;
    std::vector<Ref<SpriteMask>> _masks;
};

}  // namespace Engine
