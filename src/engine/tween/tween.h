#pragma once

#include <cstdint>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/routine.h"
#include "engine/tween/ease.h"

namespace Engine {

class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };
constexpr int kForever = -1;

/// A handle on a change over time; engine/tween/tweens.h makes them. It starts by itself at the next update
/// and ends with its owner. On an empty handle, or when the tween is over, every operation does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenState* state);

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// A loop is one leg: two yoyo loops go there and back.
    Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
    /// Makes the end value a distance from the start value.
    Tween SetRelative() const;
    /// Runs from the value given as the end to the present one. The start is applied at once.
    Tween From() const;
    /// Runs from `start`, which is applied at once.
    Tween From(float start) const;
    Tween From(Vec2 start) const;
    Tween From(Color start) const;
    /// Ignores the time scale.
    Tween SetUnscaled() const;
    /// Tags for `Tweens::KillId` and `Tweens::Kill`. An id is never 0.
    Tween SetId(std::int64_t id) const;
    Tween SetTarget(const Tracked* target) const;

    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    /// At the end of each loop.
    Tween OnStepComplete(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    /// Stops it where it is. It never completes.
    void Kill() const;
    /// Puts the start values back without calling anything, and kills it.
    void RewindAndKill() const;
    /// Jumps to the end, with its callbacks. An endless tween has none, and runs on.
    void Complete() const;
    void SetPaused(bool paused) const;

    /// A routine that waits for a tween goes no further if that is killed.
    Wait operator co_await() const;

protected:
    friend class Sequence;

    Ref<TweenState> _state;
};

/// Tweens and callbacks on one time line. Its delay is part of every loop; its ease is linear unless set.
/// Set a tween up fully before adding it: from then on it belongs to the sequence.
class Sequence : public Tween {
public:
    Sequence() = default;
    /// A new, empty sequence that ends when `owner` is destroyed.
    explicit Sequence(const Tracked* owner);

    Sequence Append(Tween tween) const;
    /// Starts together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(Action action) const;
    Sequence InsertCallback(float time, Action action) const;
};

}  // namespace Engine
