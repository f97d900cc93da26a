#pragma once

#include <vector>

#include "engine/prelude.h"

namespace Engine {
class SpriteRenderer;
}

/// The toolbox's tween shortcuts. Each returns the tween that ends it, so a routine can `co_await` it.
namespace TendraCommon {

/// The edge of the screen that `GoToOutSide` leaves by.
enum class Side { Top, Right, Bottom, Left };

/// Far enough from the centre to be out of view on any screen.
constexpr float kOutOfView = 12;

/// Moves in the world until the node is `distance` from the centre on that side.
Tween GoToOutSide(Node* trans, Side dir = Side::Right, float distance = kOutOfView, float time = 0.8f,
                  Action callback = {});
Tween GoToOutSide2(Node* trans, Vec2 pos, float time, Action callback = {});
/// Slides to local x 0 with a little overshoot, the way props come on stage.
Tween SlideIn(Node* trans, float time = 0.5f, Action callback = {});

/// Curved moves: the vertical ones cover the height first, the horizontal ones the width.
Tween DoMoveVertical(Node* tr, Vec2 to, float time, Action callback = {});
Tween DoMoveHorizontal(Node* tr, Vec2 to, float time, Action callback = {});
Tween DoLocalMoveVertical(Node* tr, Vec2 to, float time, Action callback = {});
Tween DoLocalMoveHorizontal(Node* tr, Vec2 to, float time, Action callback = {});
/// The same as `DoMoveVertical`.
Tween MoveObject(Node* tr, Vec2 to, float time, Action callback = {});

/// The squash of something that lands or is touched; `ratio` is its scale at rest.
Tween ObjectCommonAnimationWave(Node* tr, float ratio = 1, float dur = 0.15f, float delay = 0,
                                Action endCallback = {});
/// The active children, or the active ones of the nodes, swell once each, `interval` apart.
Sequence ObjectWave(Node* tr, float interval, float size, Action callback = {});
Sequence ObjectWave(const std::vector<Node*>& nodes, float interval, float size, Action callback = {});
/// Bobs up and down by `value` for ever.
Tween ObjectCommonAnimationIdle(Node* tr, float value, float duration);
/// Blinks, starting from opaque white.
Tween ObjectCommonAnimationAlpha(SpriteRenderer* sp, float duration, int loop, Action callback = {});
Tween ScreenShake(Node* tr);

void SetScale(Node* tr, float scale);
/// Lets the node take touches, or not. Switching it off during a press ends that press without a release.
void SetUserTouch(Node* obj, bool value);

}  // namespace TendraCommon
