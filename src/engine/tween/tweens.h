#pragma once

#include <type_traits>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

/// The tweens there are. Each takes its start value when it starts, and belongs to the thing that it changes.
namespace Engine::Tweens {

Tween Move(Node* node, Vec2 to, float seconds);
Tween MoveX(Node* node, float to, float seconds);
Tween MoveY(Node* node, float to, float seconds);
Tween LocalMove(Node* node, Vec2 to, float seconds);
Tween LocalMoveX(Node* node, float to, float seconds);
Tween LocalMoveY(Node* node, float to, float seconds);
Tween Scale(Node* node, Vec2 to, float seconds);
Tween Scale(Node* node, float to, float seconds);
Tween ScaleX(Node* node, float to, float seconds);
Tween ScaleY(Node* node, float to, float seconds);

/// `Direct` takes the angle as it stands, past 360 too; so does a relative tween.
enum class Turn { ShortWay, Direct };
Tween Rotate(Node* node, float degrees, float seconds, Turn turn = Turn::ShortWay);
Tween LocalRotate(Node* node, float degrees, float seconds, Turn turn = Turn::ShortWay);

/// Any value of `target`, through a getter and a setter that are only called while it lives.
Tween Property(const Tracked* target, std::function<float()> get, std::function<void(float)> set, float to,
               float seconds);
Tween Property(const Tracked* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
               float seconds);
Tween Property(const Tracked* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
               float seconds);

/// A float, vector or colour that is a member of `target`: `Field(camera, camera->size, 3.f, 1)`.
template <class Value>
Tween Field(const Tracked* target, Value& field, std::type_identity_t<Value> to, float seconds) {
    return Property(target, std::function<Value()>([&field] { return field; }),
                    std::function<void(Value)>([&field](Value value) { field = value; }), to, seconds);
}

/// The alpha or the whole `color` of anything that has one, given as a pointer or a `Ref`.
Tween Fade(const auto& target, float alpha, float seconds) {
    return Field(target, target->color.a, alpha, seconds);
}
Tween Tint(const auto& target, Color color, float seconds) {
    return Field(target, target->color, color, seconds);
}

/// Calls `apply` at every update with a value that runs between the two. It belongs to the callback's owner.
Tween Float(float from, float to, float seconds, Callback<float> apply);

/// Calls `action` after a while. Without one it is just something to wait for.
Tween Delay(float seconds, Action action = {});

/// These leave alone the tweens inside sequences. A node's components are targets of their own.
void Kill(const Tracked* target);
bool IsTweening(const Tracked* target);
void KillId(std::int64_t id);
void KillAll();
void KillAllExcept(std::int64_t id);
/// Holds the tweens that change `target`, and the sequences that hold one, where they are. Tweens made later
/// run.
void Pause(const Tracked* target);
/// Lets those tweens run on from where they were held.
void Resume(const Tracked* target);

}  // namespace Engine::Tweens
