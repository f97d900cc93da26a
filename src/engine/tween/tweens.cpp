/*
 * Builds the ready-made tweens and finds running ones by target or id. Each value type is packed
 * into four numbers, so one `ValueTween` serves floats, vectors and colours through a wrapped
 * getter and setter. The factories for nodes and properties meet in `Create`, which registers the
 * tween with the runner and ties it to its target. The functions that kill, pause or look up walk
 * the runner's list, where tweens inside sequences no longer appear.
 */
#include "engine/tween/tweens.h"

#include "engine/core/log.h"
#include "engine/tween/tween_runner.h"

namespace Engine::Tweens {
namespace {

using Value = ValueTween::Value;

Value Pack(float value) {
    // Fills all four numbers, though `Unpack` reads only the first.
    return Value(value);
}
Value Pack(Vec2 value) {
    return {value.x, value.y, 0, 0};
}
Value Pack(Color value) {
    return {value.r, value.g, value.b, value.a};
}

template <class T>
T Unpack(Value value) {
    if constexpr (std::is_same_v<T, float>) return value.x;
    if constexpr (std::is_same_v<T, Vec2>) return {value.x, value.y};
    if constexpr (std::is_same_v<T, Color>) return {value.x, value.y, value.z, value.w};
}

template <class T>
ValueTween* Create(const Tracked* target, auto get, auto set, T to, float seconds) {
    // The target is the owner too. When it is destroyed the tween stops, so the getter and setter
    // may hold plain pointers to it. A null target gives a tween without an owner.
    auto* tween = Use<TweenRunner>().Create<ValueTween>(target, seconds);
    tween->target = target;
    tween->get = [get = std::move(get)] { return Pack(get()); };
    tween->set = [set = std::move(set)](Value value) { set(Unpack<T>(value)); };
    tween->end = Pack(to);
    return tween;
}

template <class T>
ValueTween* OfNode(Node* node, T (Node::*get)() const, void (Node::*set)(T), T to, float seconds) {
    if (!node) Log::Fatal("a tween needs a node");
    // The lambdas capture the bare `node`, which holds because the node is also the owner.
    return Create(
        node, [=] { return (node->*get)(); }, [=](T value) { (node->*set)(value); }, to, seconds);
}

Tween OfAxis(Node* node, Vec2 (Node::*get)() const, void (Node::*set)(Vec2), int axis, float to,
             float seconds) {
    if (!node) Log::Fatal("a tween needs a node");
    const auto setAxis = [=](float value) {
        // Reads the vector anew for every change and replaces one number, so tweens of x and y can
        // run on the same node together without undoing each other.
        Vec2 vector = (node->*get)();
        vector[axis] = value;
        (node->*set)(vector);
    };
    return Tween(Create(
        node, [=] { return (node->*get)()[axis]; }, setAxis, to, seconds));
}

Tween Turning(ValueTween* tween, Turn turn) {
    // Only a flag here; `Show` applies it when the first value is shown, once the start angle is
    // known, and passes over it for a relative tween.
    tween->shortWayRound = turn == Turn::ShortWay;
    return Tween(tween);
}

void KillIf(auto predicate) {
    // Marking destroys nothing, so the pointers from `Running` stay good through the loop.
    for (TweenState* tween : Use<TweenRunner>().Running()) {
        if (predicate(*tween)) tween->killed = true;
    }
}

}  // namespace

Tween Move(Node* node, Vec2 to, float seconds) {
    return Tween(OfNode(node, &Node::Position, &Node::SetPosition, to, seconds));
}

Tween MoveX(Node* node, float to, float seconds) {
    // Axis 0 is x and axis 1 is y, as `OfAxis` indexes the vector.
    return OfAxis(node, &Node::Position, &Node::SetPosition, 0, to, seconds);
}

Tween MoveY(Node* node, float to, float seconds) {
    return OfAxis(node, &Node::Position, &Node::SetPosition, 1, to, seconds);
}

Tween LocalMove(Node* node, Vec2 to, float seconds) {
    return Tween(OfNode(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds));
}

Tween LocalMoveX(Node* node, float to, float seconds) {
    return OfAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 0, to, seconds);
}

Tween LocalMoveY(Node* node, float to, float seconds) {
    return OfAxis(node, &Node::LocalPosition, &Node::SetLocalPosition, 1, to, seconds);
}

Tween Scale(Node* node, Vec2 to, float seconds) {
    return Tween(OfNode<Vec2>(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds));
}

Tween Scale(Node* node, float to, float seconds) {
    // The same factor on both axes.
    return Scale(node, Vec2(to), seconds);
}

Tween ScaleX(Node* node, float to, float seconds) {
    return OfAxis(node, &Node::LocalScale, &Node::SetLocalScale, 0, to, seconds);
}

Tween ScaleY(Node* node, float to, float seconds) {
    return OfAxis(node, &Node::LocalScale, &Node::SetLocalScale, 1, to, seconds);
}

Tween Rotate(Node* node, float degrees, float seconds, Turn turn) {
    return Turning(OfNode(node, &Node::Rotation, &Node::SetRotation, degrees, seconds), turn);
}

Tween LocalRotate(Node* node, float degrees, float seconds, Turn turn) {
    return Turning(OfNode(node, &Node::LocalRotation, &Node::SetLocalRotation, degrees, seconds), turn);
}

Tween Property(const Tracked* target, std::function<float()> get, std::function<void(float)> set, float to,
               float seconds) {
    // The type of `to` picks the instance of `Create`, and with it how values are packed. The
    // getter is first called when the tween starts, or earlier by `From`.
    return Tween(Create(target, std::move(get), std::move(set), to, seconds));
}

Tween Property(const Tracked* target, std::function<Vec2()> get, std::function<void(Vec2)> set, Vec2 to,
               float seconds) {
    return Tween(Create(target, std::move(get), std::move(set), to, seconds));
}

Tween Property(const Tracked* target, std::function<Color()> get, std::function<void(Color)> set, Color to,
               float seconds) {
    return Tween(Create(target, std::move(get), std::move(set), to, seconds));
}

Tween Float(float from, float to, float seconds, Callback<float> apply) {
    // The start is a constant, not something read from the target: from 0 to 10, `apply` gets 5 at
    // an eased progress of 0.5.
    const auto start = [from] { return from; };
    // `apply` is copied and not moved, because `Owner` is asked in the same argument list, whose
    // order of evaluation is not fixed. `Create` makes the owner the target as well; clearing that
    // keeps `Kill`, `Pause` and `IsTweening` for the owner from matching this tween.
    return Tween(Create(apply.Owner(), start, apply, to, seconds)).SetTarget(nullptr);
}

Tween Delay(float seconds, Action action) {
    // A plain state shows nothing and only passes time. The owner is read before the action is
    // moved away.
    auto* tween = Use<TweenRunner>().Create<TweenState>(action.Owner(), seconds);
    // Runs at the end of every loop, and leaves `OnComplete` free for the caller. Setting
    // `OnStepComplete` on the handle replaces the action.
    tween->onStepComplete = std::move(action);
    return Tween(tween);
}

void Kill(const Tracked* target) {
    // Null is refused, or it would match all tweens that have no target, such as delays.
    if (target) KillIf([target](const TweenState& tween) { return tween.target == target; });
}

bool IsTweening(const Tracked* target) {
    const std::vector<TweenState*> running = Use<TweenRunner>().Running();
    return target && std::any_of(running.begin(), running.end(),
                                 [target](const TweenState* tween) { return tween->target == target; });
}

void Pause(const Tracked* target) {
    for (TweenState* tween : Use<TweenRunner>().Running()) {
        // Asks `Changes` and not just the target, so a sequence is held as a whole if any item,
        // however deeply nested, changes `target`.
        if (target && tween->Changes(target)) tween->paused = true;
    }
}

void Resume(const Tracked* target) {
    for (TweenState* tween : Use<TweenRunner>().Running()) {
        // The same flag as `SetPaused`, so this also releases a tween that was paused through its
        // handle.
        if (target && tween->Changes(target)) tween->paused = false;
    }
}

void KillId(std::int64_t id) {
    // Untagged tweens have the id 0, so 0 would match every one of them.
    KillIf([id](const TweenState& tween) { return tween.id == id; });
}

void KillAll() {
    KillIf([](const TweenState&) { return true; });
}

void KillAllExcept(std::int64_t id) {
    // Untagged tweens go too, unless `id` is 0.
    KillIf([id](const TweenState& tween) { return tween.id != id; });
}

}  // namespace Engine::Tweens
