/*
 * Walks the node tree, gathers enabled renderers into nested lists of items, sorts each list and
 * replays the result into one draw list. Collecting fills the scene, the overlays and the masks,
 * which drawing then reads, so they are emptied and collected again before anything is drawn.
 * Cameras that draw the scene replay the same sorted list under their own views, and overlays
 * follow in front. A sorting group becomes one item holding its members, so nothing outside can be
 * sorted in between them.
 */
#include "engine/render/frame_builder.h"

#include "engine/core/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

namespace Engine {

const DrawList& FrameBuilder::Build() {
    _scene.clear();
    _overlays.clear();
    _masks.clear();
    Collect(*Node::Top(), _scene);
    Sort(_scene);
    Sort(_overlays);

    _list.Begin(Screen::Size());
    for (const Camera* camera : Camera::All()) {
        _list.SetView(camera->WorldToScreenTransform(), camera->PixelRect());
        _list.Fill(camera->background);
        if (camera->drawsScene) Draw(_scene);
    }
    _list.SetView({}, {Vec2(0), Screen::Size()});
    Draw(_overlays);
    return _list;
}

std::vector<Renderer*> FrameBuilder::SceneInDrawOrder() {
    FrameBuilder builder;
    builder.Collect(*Node::Top(), builder._scene);
    Sort(builder._scene);
    std::vector<Renderer*> renderers;
    Flatten(builder._scene, renderers);
    return renderers;
}

void FrameBuilder::Flatten(const std::vector<Item>& items, std::vector<Renderer*>& renderers) {
    for (const Item& item : items) {
        if (item.renderer) {
            renderers.push_back(item.renderer);
        } else {
            Flatten(item.members, renderers);
        }
    }
}

void FrameBuilder::Sort(std::vector<Item>& items) {
    // Stable, so equal orders keep the tree's order, a parent before its children: orders 1, 0, 1
    // come out as second, first, third.
    std::stable_sort(items.begin(), items.end(),
                     [](const Item& a, const Item& b) { return a.order < b.order; });
}

void FrameBuilder::Collect(const Node& node, std::vector<Item>& items) {
    const size_t first = items.size();
    const SortingGroup* group = nullptr;
    bool descend = true;
    for (const auto& component : node.Components()) {
        if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
            // Asked before the enabled check: a disabled renderer that draws its children still
            // keeps them from being collected.
            descend = descend && !renderer->DrawsChildren();
            if (!renderer->Enabled()) continue;
            (renderer->IsOverlay() ? _overlays : items).push_back({renderer->sortingOrder, renderer});
        } else if (auto* mask = dynamic_cast<SpriteMask*>(component.get())) {
            _masks.emplace_back(mask);
        } else if (!group) {
            group = dynamic_cast<SortingGroup*>(component.get());
        }
    }
    for (const Node* child : node.Children()) {
        if (descend && child->ActiveSelf()) Collect(*child, items);
    }
    if (!group || !group->Enabled()) return;

    // What lies from `first` on came from this node and its descendants. With `first` 3 and 7
    // items, four move into the group and the list ends with 4.
    const auto begin = items.begin() + static_cast<ptrdiff_t>(first);
    std::vector<Item> members(std::make_move_iterator(begin), std::make_move_iterator(items.end()));
    Sort(members);
    items.resize(first);
    items.push_back({group->sortingOrder, nullptr, std::move(members)});
}

void FrameBuilder::Draw(const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (!item.renderer) {
            Draw(item.members);
        } else if (item.renderer->maskInteraction == MaskInteraction::None) {
            item.renderer->Draw(_list);
        } else {
            _list.SetMasks(item.renderer->maskInteraction, MasksOf(*item.renderer));
            item.renderer->Draw(_list);
            _list.SetMasks(MaskInteraction::None);
        }
    }
}

std::vector<MaskShape> FrameBuilder::MasksOf(const Renderer& renderer) const {
    std::vector<MaskShape> shapes;
    // A renderer without masks of its own is subject to all those collected, inactive ones
    // included, hence the check below.
    for (const SpriteMask* mask : renderer.masks.empty() ? _masks : renderer.masks) {
        if (mask && mask->IsActiveAndEnabled())
            shapes.push_back({mask->sprite, mask->GetNode()->WorldTransform()});
    }
    return shapes;
}

}  // namespace Engine
