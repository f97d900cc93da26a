/*
 * Drives components through their hooks and owns the nodes that carry them. Attaching, enabling
 * and showing lead to Refresh, which compares each component's state with what it was last told
 * and sends Awake, OnEnable or OnDisable. Components that go live wait in _newcomers until the
 * next Update or LateUpdate starts them and files them in _started. Destruction is queued, and
 * DestroyDoomed sends the last hooks before Free deletes anything.
 */
#include "engine/scene/lifecycle.h"

#include "engine/scene/routine_runner.h"

namespace Engine {
namespace {

bool RunsEarlier(const Component* a, const Component* b) {
    return a->ExecutionOrder() < b->ExecutionOrder();
}

}  // namespace

// The map owns the node by its own address, which lets Free erase it by pointer.
Node* Lifecycle::NewNode() {
    auto node = std::make_unique<Node>();
    Node* key = node.get();
    _nodes.emplace(key, std::move(node));
    return key;
}

void Lifecycle::Attached(Component* component) {
    if (_held) {
        component->_held = true;
        _held->push_back(component);
    } else {
        Refresh({component});
    }
}

// The whole group goes through one Refresh, so that its Awake calls come before its first
// OnEnable.
void Lifecycle::Release(std::vector<Component*> components) {
    for (Component* component : components) component->_held = false;
    Refresh(std::move(components));
}

// Any hook may switch things on and off again, so each component's state is read just before its turn.
void Lifecycle::Refresh(std::vector<Component*> components) {
    const auto isOnStage = [](const Component* c) {
        return !c->_held && !c->_dying && c->_node->_activeInHierarchy;
    };
    if (components.size() > 1) std::stable_sort(components.begin(), components.end(), RunsEarlier);
    for (Component* component : components) {
        // Being disabled does not hold back Awake, only OnEnable. The flag is set before the call,
        // so a Refresh from inside the hook cannot wake the component twice.
        if (isOnStage(component) && !std::exchange(component->_awake, true)) component->Awake();
    }
    for (Component* component : components) {
        const bool live = component->_awake && component->_enabled && isOnStage(component);
        if (std::exchange(component->_live, live) == live) continue;
        // A component switched off and on before its start is listed twice; StartNewcomers skips
        // the second entry.
        if (live && !component->_started) _newcomers.push_back(component);
        live ? component->OnEnable() : component->OnDisable();
    }
}

void Lifecycle::StartNewcomers() {
    while (!_newcomers.empty()) {
        // The list is swapped out because a Start may bring more newcomers, which the outer loop
        // then takes as the next batch.
        std::vector<Component*> batch = std::exchange(_newcomers, {});
        std::stable_sort(batch.begin(), batch.end(), RunsEarlier);
        for (Component* component : batch) {
            // One that is no longer live is dropped unstarted, and Refresh lists it again when it
            // next goes live.
            if (!component->_live || std::exchange(component->_started, true)) continue;
            // Goes behind those of equal order: with orders 0, 0, 5 a new 0 lands third.
            _started.insert(std::upper_bound(_started.begin(), _started.end(), component, RunsEarlier),
                            component);
            component->Start();
        }
    }
}

void Lifecycle::Update() {
    StartNewcomers();
    // The list must not change during this walk. Components that hooks add wait in _newcomers, and
    // destroyed ones stay until Free.
    for (Component* component : _started) {
        if (component->_live) component->Update();
    }
}

void Lifecycle::LateUpdate() {
    // Whatever went live during the updates gets its Start before its first LateUpdate.
    StartNewcomers();
    for (Component* component : _started) {
        if (component->_live) component->LateUpdate();
    }
}

void Lifecycle::NotifyPause(bool paused) {
    for (Component* component : _top.ComponentsBelow(false)) {
        if (component->_live) component->OnApplicationPause(paused);
    }
}

void Lifecycle::NotifyQuit() {
    for (Component* component : _top.ComponentsBelow(false)) {
        if (component->_live) component->OnApplicationQuit();
    }
}

void Lifecycle::DestroyScene(bool keptNodesToo) {
    // Again and again, because a destruction hook may put new things on stage.
    do {
        DestroyDoomed();
        for (Node* root : _top._children) {
            if (keptNodesToo || !root->_kept) DestroyLater(root);
        }
    } while (!_doomedNodes.empty());
}

void Lifecycle::DestroyDoomed() {
    std::vector<Node*> nodes;
    std::vector<Component*> components;
    // Hooks may doom more, so this runs in rounds until both queues are empty. `told` counts the
    // components that are through with OnDestroy: if 3 were told and 2 more are doomed, the next
    // round handles only entries 3 and 4.
    for (std::size_t told = 0; !_doomedNodes.empty() || !_doomedComponents.empty();) {
        for (Node* node : std::exchange(_doomedNodes, {})) {
            if (node) Doom(node, nodes, components);
        }
        for (Component* component : std::exchange(_doomedComponents, {})) {
            if (component && !std::exchange(component->_dying, true)) components.push_back(component);
        }
        // They are marked dying by now, so the live ones get OnDisable, all before this round's
        // first OnDestroy.
        Refresh({components.begin() + told, components.end()});
        for (; told < components.size(); ++told) {
            if (components[told]->_awake) components[told]->OnDestroy();
        }
        // What the hooks have hung on a dying node goes with it.
        for (Node* node : nodes) {
            for (Node* child : node->_children) {
                if (!child->_dying) DestroyLater(child);
            }
            for (const auto& component : node->_components) {
                if (!component->_dying) DestroyLater(component.get());
            }
        }
    }
    if (!nodes.empty() || !components.empty()) Free(nodes, components);
}

void Lifecycle::Doom(Node* node, std::vector<Node*>& nodes, std::vector<Component*>& components) {
    // A node may be doomed both by itself and through its parent; the mark lets it in once.
    if (std::exchange(node->_dying, true)) return;
    nodes.push_back(node);
    for (const auto& component : node->_components) {
        if (!std::exchange(component->_dying, true)) components.push_back(component.get());
    }
    for (Node* child : node->_children) Doom(child, nodes, components);
}

// Deletes in an order that leaves no pointer in use: routines end first, then the lists that read
// `_dying` are cleared, then the components go, and the nodes last.
void Lifecycle::Free(const std::vector<Node*>& nodes, const std::vector<Component*>& components) {
    for (Component* component : components) component->StopAllRoutines();
    Use<RoutineRunner>().DropFinished();

    const auto isDying = [](const auto& component) { return component->_dying; };
    std::erase_if(_newcomers, isDying);
    std::erase_if(_started, isDying);
    for (Component* component : components) {
        std::erase_if(component->_node->_components,
                      [component](const auto& c) { return c.get() == component; });
    }
    for (Node* node : nodes) {
        // Only the top of a dying branch has to leave its parent's list. This reads the parents,
        // so it must be finished before any node is erased.
        if (!node->_parent->_dying) std::erase(node->_parent->_children, node);
    }
    for (Node* node : nodes) _nodes.erase(node);
}

}  // namespace Engine
