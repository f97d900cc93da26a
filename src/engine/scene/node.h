#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// An object of the scene: a named place in the tree, with a transform and components.
/// Positions are in world units with y up; angles are degrees, counter-clockwise.
class Node final : public Tracked {
public:
    /// A new, active node, as the last child of `parent` or at the top of the scene.
    static Node* Create(std::string name, Node* parent = nullptr, Vec2 localPosition = Vec2(0));
    Node* AddChild(std::string name, Vec2 localPosition = Vec2(0)) {
        return Create(std::move(name), this, localPosition);
    }

    /// Removes the node and all below it at the end of the frame.
    void Destroy();
    /// Lets the tree that this node is in outlive its scene.
    void KeepAcrossScenes();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    // The tree.
    Node* Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }
    void SetParent(Node* parent, bool keepWorldPose = true);
    const std::vector<Node*>& Children() const { return _children; }
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Node* Child(int index) const { return _children.at(index); }
    /// The first node of that name anywhere below this one, or null.
    Node* Find(std::string_view name) const;
    /// True for the node itself too.
    bool IsBelow(const Node* ancestor) const;
    int SiblingIndex() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The transform, relative to the parent.
    Vec2 LocalPosition() const { return _position; }
    float LocalRotation() const { return _rotation; }
    Vec2 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec2 position);
    void SetLocalX(float x) { SetLocalPosition({x, _position.y}); }
    void SetLocalY(float y) { SetLocalPosition({_position.x, y}); }
    void SetLocalRotation(float degrees);
    void SetLocalScale(Vec2 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

    // The transform in the world.
    const Affine& WorldTransform() const;
    Vec2 Position() const { return WorldTransform().origin; }
    float Rotation() const;
    Vec2 WorldScale() const;
    void SetPosition(Vec2 position);
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }
    void SetRotation(float degrees);
    Vec2 ToWorld(Vec2 localPoint) const { return WorldTransform().Point(localPoint); }
    Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Inverse().Point(worldPoint); }

    /// Attaches a new component. Outside a `BuildScope` it wakes at once, if the node is active.
    template <class T, class... Args>
    T* Add(Args&&... args) {
        return static_cast<T*>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The node's first component of that type, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The first on this node or above it.
    template <class T>
    T* GetInParents() const {
        T* own = Get<T>();
        return own || !_parent ? own : _parent->GetInParents<T>();
    }

    /// The first on this node or on an active node below it.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const std::vector<T*> all = GetAllInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    /// All on this node and on the active nodes below it, in tree order.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        for (Component* component : ComponentsBelow(includeInactive)) {
            if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
        }
        return found;
    }

    /// The unnamed node that holds the roots.
    static Node* Top();

private:
    friend class Lifecycle;

    Component* Attach(std::unique_ptr<Component> component);
    std::vector<Component*> ComponentsBelow(bool includeInactive) const;
    void Collect(std::vector<Component*>& components, bool includeInactive) const;
    void RefreshActive();
    void PropagateActive(std::vector<Component*>& changed);
    void Moved();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    Vec2 _position{0};
    float _rotation = 0;
    Vec2 _scale{1};
    mutable Affine _world;
    mutable bool _worldIsStale = true;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    bool _kept = false;
    bool _dying = false;
};

/// Every component of that type on an active node, in tree order. Too slow for every frame.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    return Node::Top()->GetAllInChildren<T>(includeInactive);
}

template <class T>
T* FindFirst(bool includeInactive = false) {
    return Node::Top()->GetInChildren<T>(includeInactive);
}

}  // namespace Engine
