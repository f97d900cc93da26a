#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

class b2Body;

namespace Engine {

/// What falling pieces and barriers share: a body in the simulation that keeps to its node.
class PhysicsBody : public Component {
protected:
    void OnDisable() override { Leave(); }

    /// Takes the body out of the simulation; it comes back, at rest, when it is wanted again.
    void Leave();

    b2Body* _body = nullptr;

private:
    friend class Simulation;

    virtual bool IsWanted() const { return true; }
    virtual void AddShapes(Vec2 scale) = 0;
    void Update() override;
    void FollowNode();
    void MoveNode();

    Vec2 _knownPosition{0};
    float _knownRotation = 0;
    Vec2 _knownScale{1};
};

/// A piece that can fall, in the shape of its node's collider. It collides with barriers and with other
/// falling pieces, and rides along when its parent is moved. It is simulated only while it is dynamic.
class Rigidbody final : public PhysicsBody {
public:
    /// True lets it fall; false freezes it where it is.
    void SetDynamic(bool dynamic);

    /// These count from the moment at which it starts to fall.
    float gravityScale = 1;
    float bounce = 0.15f;
    Vec2 startVelocity{0};

private:
    bool IsWanted() const override { return _dynamic; }
    void AddShapes(Vec2 scale) override;

    bool _dynamic = false;
};

/// A line through `points` of its node's space that pieces cannot cross: the inside of a bowl, say.
class Barrier final : public PhysicsBody {
public:
    explicit Barrier(std::vector<Vec2> points) : _points(std::move(points)) {}

private:
    void AddShapes(Vec2 scale) override;

    std::vector<Vec2> _points;
};

}  // namespace Engine
