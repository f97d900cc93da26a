/*
 * Keeps the tree of nodes, with their poses and active states. Local position, rotation and scale
 * are what is stored; the world transform is worked out from them when asked for and cached until
 * the node or one above it moves. Changes of activity are first spread through the whole branch,
 * and then passed to Lifecycle in one go to send the hooks. Roots hang from a hidden top node, so
 * tree code can rely on a parent.
 */
#include "engine/scene/node.h"

#include "engine/core/log.h"
#include "engine/scene/lifecycle.h"

namespace Engine {
namespace {

/// Under a mirrored parent, a turn goes the other way round.
float TurnDirection(const Node& parent) {
    return parent.WorldTransform().Determinant() < 0 ? -1 : 1;
}

}  // namespace

Node* Node::Create(std::string name, Node* parent, Vec2 localPosition) {
    Node* node = Use<Lifecycle>().NewNode();
    node->_name = std::move(name);
    node->_position = localPosition;
    node->_parent = parent ? parent : Top();
    node->_parent->_children.push_back(node);
    node->_activeInHierarchy = node->_parent->_activeInHierarchy;
    return node;
}

Node* Node::Top() {
    return Use<Lifecycle>().Top();
}

void Node::Destroy() {
    Use<Lifecycle>().DestroyLater(this);
}

void Node::KeepAcrossScenes() {
    // The mark belongs on the root, the only place where DestroyScene looks for it.
    if (Parent()) return _parent->KeepAcrossScenes();
    _kept = true;
}

void Node::SetParent(Node* parent, bool keepWorldPose) {
    if (!parent) parent = Top();
    if (parent == _parent || _dying) return;
    // IsBelow counts the node itself, so making it its own parent is caught too.
    if (parent->IsBelow(this)) Log::Fatal(fmt::format("{} cannot become its own descendant", _name));

    // The world pose has to be read before the node is relinked, as it depends on the old parent.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    std::erase(_parent->_children, this);
    _parent = parent;
    parent->_children.push_back(this);
    Moved();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec2 parentScale = parent->WorldScale();
        // Scale 2 under a parent of scale 4 becomes 0.5 locally. With a parent scale of 0 on
        // either axis nothing fits, and the local scale stays.
        if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
    }
    RefreshActive();
}

Node* Node::Find(std::string_view name) const {
    for (Node* child : _children) {
        // Goes depth first: a child's whole branch is searched before its next sibling. Hidden
        // nodes are found too.
        if (child->_name == name) return child;
        if (Node* deeper = child->Find(name)) return deeper;
    }
    return nullptr;
}

bool Node::IsBelow(const Node* ancestor) const {
    return this == ancestor || (_parent && _parent->IsBelow(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = _parent->_children;
    std::erase(siblings, this);
    // The node is already out of the list, so of three siblings two remain and index 9 is clamped
    // to 2, the last place.
    siblings.insert(siblings.begin() + std::clamp(index, 0, _parent->ChildCount()), this);
}

void Node::SetActive(bool active) {
    _activeSelf = active;
    RefreshActive();
}

void Node::RefreshActive() {
    std::vector<Component*> changed;
    PropagateActive(changed);
    // Hooks run only after the walk, so they see the branch in its new state and may change the
    // tree.
    if (!changed.empty()) Use<Lifecycle>().Refresh(std::move(changed));
}

void Node::PropagateActive(std::vector<Component*>& changed) {
    const bool active = _activeSelf && _parent->_activeInHierarchy;
    // An unchanged node ends the walk, since those below it depend on it alone. A child switched
    // on under a hidden parent thus changes nothing yet.
    if (active == _activeInHierarchy) return;
    _activeInHierarchy = active;
    for (const auto& component : _components) {
        if (!active) component->StopAllRoutines();
        changed.push_back(component.get());
    }
    for (Node* child : _children) child->PropagateActive(changed);
}

void Node::SetLocalPosition(Vec2 position) {
    _position = position;
    Moved();
}

void Node::SetLocalRotation(float degrees) {
    _rotation = degrees;
    Moved();
}

void Node::SetLocalScale(Vec2 scale) {
    _scale = scale;
    Moved();
}

void Node::Moved() {
    // Nodes below a stale one are stale already, so moving a node repeatedly between two reads
    // costs one walk.
    if (std::exchange(_worldIsStale, true)) return;
    for (Node* child : _children) child->Moved();
}

const Affine& Node::WorldTransform() const {
    // Brings the parent up to date as well, so a fresh node never has a stale one above it. Moved
    // relies on that when it stops early.
    if (std::exchange(_worldIsStale, false) && _parent) {
        _world = _parent->WorldTransform() * Affine::Of(_position, _rotation, _scale);
    }
    return _world;
}

float Node::Rotation() const {
    return _parent ? _parent->Rotation() + _rotation * TurnDirection(*_parent) : 0;
}

Vec2 Node::WorldScale() const {
    // Multiplies axis by axis and leaves out any rotation in between.
    return _parent ? _parent->WorldScale() * _scale : _scale;
}

void Node::SetPosition(Vec2 position) {
    // A parent that is scaled to nothing has only one place to offer.
    if (_parent->WorldTransform().Determinant() != 0) SetLocalPosition(_parent->ToLocal(position));
}

void Node::SetRotation(float degrees) {
    // Reverses the sum in Rotation. Under a mirrored parent turned by 30, a world angle of 50 is
    // stored as -20 and read back as 30 + 20.
    SetLocalRotation((degrees - _parent->Rotation()) * TurnDirection(*_parent));
}

Component* Node::Attach(std::unique_ptr<Component> component) {
    Component* attached = _components.emplace_back(std::move(component)).get();
    // Must come before Attached, which may run Awake at once.
    attached->_node = this;
    Use<Lifecycle>().Attached(attached);
    return attached;
}

std::vector<Component*> Node::ComponentsBelow(bool includeInactive) const {
    std::vector<Component*> components;
    Collect(components, includeInactive);
    return components;
}

void Node::Collect(std::vector<Component*>& components, bool includeInactive) const {
    for (const auto& component : _components) components.push_back(component.get());
    for (const Node* child : _children) {
        // Only children are tested, so a hidden node asked directly still lists its own
        // components.
        if (includeInactive || child->_activeSelf) child->Collect(components, includeInactive);
    }
}

}  // namespace Engine
