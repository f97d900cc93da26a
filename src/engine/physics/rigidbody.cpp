/*
 * Keeps Box2D bodies and scene nodes in step. A component makes its body in `Update`, and the
 * simulation finds the component again through the pointer in the body's user data. In a frame,
 * changes the game made to nodes go into the bodies, the world advances, and dynamic bodies write
 * their place back. The known position, rotation and scale tell the game's changes from those made
 * here.
 */
#include "engine/physics/rigidbody.h"

#include <box2d/box2d.h>

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"

namespace Engine {
namespace {

constexpr float kGravity = 9.81f;
constexpr float kSmallestSize = 0.02f;  // Box2D needs shapes well above its own tolerance.

b2Vec2 ToBox2d(Vec2 vector) {
    return {vector.x, vector.y};
}

/// Box2D takes eight corners at most, so a longer outline gives its farthest points in eight directions.
std::vector<b2Vec2> Corners(const PolygonCollider& polygon, Vec2 scale) {
    std::vector<b2Vec2> corners;
    for (int i = 0; i < b2_maxPolygonVertices; ++i) {
        const Vec2 direction = Direction(10 + 360.f * static_cast<float>(i) / b2_maxPolygonVertices);
        const auto isNearer = [direction](Vec2 a, Vec2 b) { return glm::dot(a - b, direction) < 0; };
        const Vec2 farthest = *std::max_element(polygon.points.begin(), polygon.points.end(), isNearer);
        // One point can be the farthest in several directions, as a triangle has three for eight.
        // The push outwards, different each time, keeps those corners apart and gives a flat
        // outline some thickness.
        corners.push_back(ToBox2d((farthest + polygon.offset) * scale + direction * kSmallestSize));
    }
    return corners;
}

}  // namespace

/// Steps Box2D once a frame, between telling it what the game has moved and moving the nodes.
class Simulation : public Service {
public:
    void BeginFrame() override {
        constexpr int kVelocityIterations = 6;
        constexpr int kPositionIterations = 2;
        const std::vector<PhysicsBody*> bodies = Bodies();
        for (PhysicsBody* body : bodies) body->FollowNode();
        world.Step(Time::Delta(), kVelocityIterations, kPositionIterations);
        for (PhysicsBody* body : bodies) body->MoveNode();
    }

    b2World world{{0, -kGravity}};

private:
    std::vector<PhysicsBody*> Bodies() {
        std::vector<PhysicsBody*> bodies;
        for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
            bodies.push_back(reinterpret_cast<PhysicsBody*>(body->GetUserData().pointer));
        }
        return bodies;
    }
};

void PhysicsBody::Update() {
    if (_body || !IsWanted()) return;
    b2BodyDef definition;
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    // The assignments inside these calls record what the body is made from, so the first
    // `FollowNode` finds nothing changed.
    definition.position = ToBox2d(_knownPosition = GetNode()->Position());
    definition.angle = Radians(_knownRotation = GetNode()->Rotation());
    definition.angularDamping = 2;
    _body = Use<Simulation>().world.CreateBody(&definition);
    AddShapes(_knownScale = GetNode()->WorldScale());
}

void PhysicsBody::Leave() {
    if (_body) Use<Simulation>().world.DestroyBody(std::exchange(_body, nullptr));
}

void PhysicsBody::FollowNode() {
    constexpr float kScaleTolerance = 0.02f;
    const Node& node = *GetNode();
    // The known scale changes only with a rebuild, so slow growth adds up until it counts. From
    // (1, 1), a scale of (1.01, 1.01) is 0.014 away and keeps the shapes; (1.02, 1.02) is 0.028
    // away and replaces them.
    if (glm::distance(node.WorldScale(), _knownScale) > kScaleTolerance) {
        while (b2Fixture* fixture = _body->GetFixtureList()) _body->DestroyFixture(fixture);
        AddShapes(_knownScale = node.WorldScale());
    }
    if (node.Position() != _knownPosition || node.Rotation() != _knownRotation) {
        _body->SetTransform(ToBox2d(node.Position()), Radians(node.Rotation()));
        // Setting the transform does not wake a sleeping body, which would then hang where it was
        // put.
        _body->SetAwake(true);
    }
}

void PhysicsBody::MoveNode() {
    Node& node = *GetNode();
    if (_body->GetType() == b2_dynamicBody) {
        node.SetPosition({_body->GetPosition().x, _body->GetPosition().y});
        node.SetRotation(Degrees(_body->GetAngle()));
    }
    // Read back from the node and not from the body, so that rounding on the way is not taken for
    // a move next frame.
    _knownPosition = node.Position();
    _knownRotation = node.Rotation();
}

void Rigidbody::SetDynamic(bool dynamic) {
    _dynamic = dynamic;
    if (!dynamic) Leave();
}

void Rigidbody::AddShapes(Vec2 scale) {
    const Node& node = *GetNode();
    b2CircleShape round;
    b2PolygonShape angular;
    b2FixtureDef fixture;
    fixture.shape = &angular;
    if (const auto* circle = node.Get<CircleCollider>()) {
        round.m_p = ToBox2d(circle->offset * scale);
        round.m_radius = std::max(circle->WorldRadius(), kSmallestSize);
        fixture.shape = &round;
    } else if (const auto* box = node.Get<BoxCollider>()) {
        const Vec2 half = glm::max(glm::abs(box->size * scale) / 2.f, kSmallestSize);
        angular.SetAsBox(half.x, half.y, ToBox2d(box->offset * scale), 0);
    } else if (const auto* polygon = node.Get<PolygonCollider>(); polygon && !polygon->points.empty()) {
        angular.Set(Corners(*polygon, scale).data(), b2_maxPolygonVertices);
    } else {
        Log::Fatal(fmt::format("{} needs a collider to fall", node.Name()));
    }
    fixture.density = 1;
    fixture.friction = 0.5f;
    fixture.restitution = bounce;
    // True only for a new body, which Box2D makes static by default. Shapes rebuilt after a change
    // of scale find it dynamic and leave its speed alone. The type is set first, as Box2D ignores
    // a velocity given to a static body.
    if (_body->GetType() != b2_dynamicBody) {
        _body->SetType(b2_dynamicBody);
        _body->SetGravityScale(gravityScale);
        _body->SetLinearVelocity(ToBox2d(startVelocity));
    }
    _body->CreateFixture(&fixture);
}

void Barrier::AddShapes(Vec2 scale) {
    for (std::size_t i = 1; i < _points.size(); ++i) {
        // Box2D cannot work with an edge of almost no length, so points closer than 0.02 after
        // scaling get none.
        if (glm::distance(_points[i - 1] * scale, _points[i] * scale) < kSmallestSize) continue;
        b2EdgeShape edge;
        edge.SetTwoSided(ToBox2d(_points[i - 1] * scale), ToBox2d(_points[i] * scale));
        _body->CreateFixture(&edge, 0);
    }
}

}  // namespace Engine
