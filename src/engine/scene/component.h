#pragma once

#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace Engine {

class Node;

/// A behaviour or a look attached to a node. Add one with `node->Add<T>()`.
class Component : public Tracked {
public:
    /// The node that carries this component. Not yet set while the constructor runs.
    Node* GetNode() const { return _node; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _live; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs the routine to its first wait at once. It ends with this component, or when its node is hidden.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Components with a lower order run earlier in each phase of a frame.
    virtual int ExecutionOrder() const { return 0; }

protected:
    /// Once, when the node is first active in the hierarchy and its scene or template has been fully built.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first `Update` and after every `Awake` of the scene.
    virtual void Start() {}
    virtual void Update() {}
    /// After all updates, tweens and routines of the frame.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `Awake` has run. Whatever is destroyed in the same frame can still be reached.
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Lifecycle;

    Node* _node = nullptr;
    bool _enabled = true;
    bool _held = false;  // Its scene or template is still being built.
    bool _awake = false;
    bool _live = false;
    bool _started = false;
    bool _dying = false;
    bool _hasRoutines = false;
};

}  // namespace Engine
