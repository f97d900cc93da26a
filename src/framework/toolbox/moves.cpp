/*
 * Builds the tweens that move, scale, fade and shake nodes, with the ease and loop count of each
 * effect fixed here. Most functions return a tween or sequence that is already set up and carries
 * the caller's callback, which is moved into it. The curved moves split one path into an x and a y
 * tween with opposite eases, and the looping effects use Yoyo legs to come back to where they
 * began.
 */
#include "framework/toolbox/moves.h"

#include "engine/render/sprite_renderer.h"
#include "module/input/user_input.h"

namespace TendraCommon {
namespace {

constexpr Vec2 kSquash{1.1f, 0.9f};
constexpr float kWaveGrowth = 1.1f;
constexpr float kWaveLegSeconds = 0.2f;
constexpr float kShakeSeconds = 1.2f;
constexpr float kShakeReach = 0.3f;

}  // namespace

// `distance` is a world coordinate, not an offset, and the other axis keeps its present value. A
// node at (3, 2) sent to Side::Left with 12 goes to (-12, 2).
Tween GoToOutSide(Node* trans, Side dir, float distance, float time, Action callback) {
    Vec2 to = trans->Position();
    switch (dir) {
        case Side::Top: to.y = distance; break;
        case Side::Right: to.x = distance; break;
        case Side::Bottom: to.y = -distance; break;
        case Side::Left: to.x = -distance; break;
    }
    return GoToOutSide2(trans, to, time, std::move(callback));
}

Tween GoToOutSide2(Node* trans, Vec2 pos, float time, Action callback) {
    return Tweens::Move(trans, pos, time).SetEase(Ease::InOutBack).OnComplete(std::move(callback));
}

Tween SlideIn(Node* trans, float time, Action callback) {
    return Tweens::LocalMoveX(trans, 0, time).SetEase(Ease::OutBack).OnComplete(std::move(callback));
}

// The tween made last is updated last, so it carries the callback.
Tween DoMoveVertical(Node* tr, Vec2 to, float time, Action callback) {
    // The opposite eases bend the path: halfway through the time InQuad has covered a quarter of
    // the width and OutQuad three quarters of the height. The caller gets only the y tween, so
    // killing that one does not stop this one.
    Tweens::MoveX(tr, to.x, time).SetEase(Ease::InQuad);
    return Tweens::MoveY(tr, to.y, time).SetEase(Ease::OutQuad).OnComplete(std::move(callback));
}

Tween DoMoveHorizontal(Node* tr, Vec2 to, float time, Action callback) {
    Tweens::MoveX(tr, to.x, time).SetEase(Ease::OutQuad);
    return Tweens::MoveY(tr, to.y, time).SetEase(Ease::InQuad).OnComplete(std::move(callback));
}

Tween DoLocalMoveVertical(Node* tr, Vec2 to, float time, Action callback) {
    Tweens::LocalMoveX(tr, to.x, time).SetEase(Ease::InQuad);
    return Tweens::LocalMoveY(tr, to.y, time).SetEase(Ease::OutQuad).OnComplete(std::move(callback));
}

Tween DoLocalMoveHorizontal(Node* tr, Vec2 to, float time, Action callback) {
    Tweens::LocalMoveX(tr, to.x, time).SetEase(Ease::OutQuad);
    return Tweens::LocalMoveY(tr, to.y, time).SetEase(Ease::InQuad).OnComplete(std::move(callback));
}

Tween MoveObject(Node* tr, Vec2 to, float time, Action callback) {
    return DoMoveVertical(tr, to, time, std::move(callback));
}

// `dur` is the length of one leg, so the defaults take 0.3 seconds there and back. The way back
// leads to the scale the node had at the start, whatever `ratio` says.
Tween ObjectCommonAnimationWave(Node* tr, float ratio, float dur, float delay, Action endCallback) {
    return Tweens::Scale(tr, kSquash * ratio, dur)
        .SetDelay(delay)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(std::move(endCallback));
}

Sequence ObjectWave(Node* tr, float interval, float size, Action callback) {
    return ObjectWave(tr->Children(), interval, size, std::move(callback));
}

Sequence ObjectWave(const std::vector<Node*>& nodes, float interval, float size, Action callback) {
    // The first node stands in as the target, active or not; front() must not be called on an
    // empty list.
    const Sequence wave(nodes.empty() ? nullptr : nodes.front());
    float start = 0;
    for (Node* node : nodes) {
        // Skipped before `start` advances, so an inactive node leaves no gap in the wave.
        if (!node->ActiveSelf()) continue;
        const Tween swell = Tweens::Scale(node, size * kWaveGrowth, kWaveLegSeconds);
        wave.Insert(start, swell.SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo));
        start += interval;
    }
    wave.OnComplete(std::move(callback));
    return wave;
}

Tween ObjectCommonAnimationIdle(Node* tr, float value, float duration) {
    return Tweens::MoveY(tr, value, duration)
        .SetRelative()
        .SetEase(Ease::InOutQuad)
        .SetLoops(kForever, LoopType::Yoyo);
}

Tween ObjectCommonAnimationAlpha(SpriteRenderer* sp, float duration, int loop, Action callback) {
    sp->color = Color::White();
    // `loop` counts single legs: an even number ends opaque, an odd one transparent.
    return Tweens::Fade(sp, 0, duration).SetLoops(loop, LoopType::Yoyo).OnComplete(std::move(callback));
}

Tween ScreenShake(Node* tr) {
    // `rest` is read once, at the call. The strength falls from 1 to 0, so the offset shrinks from
    // 0.3 to nothing and the last update puts the node back on `rest`.
    return Tweens::Float(1, 0, kShakeSeconds, tr->Bind([tr, rest = tr->Position()](float strength) {
        const auto angle = static_cast<float>(Random::Int(0, 360));
        tr->SetPosition(rest + kShakeReach * strength * Direction(angle));
    }));
}

void SetScale(Node* tr, float scale) {
    tr->SetLocalScale(scale);
}

void SetUserTouch(Node* obj, bool value) {
    if (!obj) return;
    auto* input = obj->Get<Vorla::Module::Input::UserInput>();
    if (!input) Log::Fatal(obj->Name() + " cannot be touched");
    input->SetEnabled(value);
}

}  // namespace TendraCommon
