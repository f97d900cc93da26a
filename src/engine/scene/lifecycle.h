#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/service.h"
#include "engine/scene/node.h"

namespace Engine {

/// Owns the nodes and calls their components' hooks. Internal to the engine.
class Lifecycle : public Service {
public:
    Node* Top() { return &_top; }
    Node* NewNode();

    /// Wakes a new component, or holds it back while something is being built.
    void Attached(Component* component);
    /// Sends the hooks that these components' new state calls for.
    void Refresh(std::vector<Component*> components);
    /// Makes new components collect in `list` (null: wake at once), and returns the list used until now.
    std::vector<Component*>* HoldIn(std::vector<Component*>* list) { return std::exchange(_held, list); }
    void Release(std::vector<Component*> components);

    void Update();
    void LateUpdate();
    void NotifyPause(bool paused);
    void NotifyQuit();

    void DestroyLater(Node* node) { _doomedNodes.emplace_back(node); }
    void DestroyLater(Component* component) { _doomedComponents.emplace_back(component); }
    void DestroyDoomed();
    /// Destroys the scene's nodes, or all of them, now. Never called from inside a callback.
    void DestroyScene(bool keptNodesToo);

private:
    void StartNewcomers();
    void Doom(Node* node, std::vector<Node*>& nodes, std::vector<Component*>& components);
    void Free(const std::vector<Node*>& nodes, const std::vector<Component*>& components);

    Node _top;
    std::unordered_map<Node*, std::unique_ptr<Node>> _nodes;
    std::vector<Component*>* _held = nullptr;
    std::vector<Component*> _newcomers;
    std::vector<Component*> _started;  // By execution order.
    std::vector<Ref<Node>> _doomedNodes;
    std::vector<Ref<Component>> _doomedComponents;
};

}  // namespace Engine
