/*
 * Configures and steers tweens through light handles on a state that `TweenRunner` or a sequence
 * owns. The chaining setters write straight into that state and return a copy of the handle, so
 * all copies steer the same tween. Building a sequence moves a tween's state out of the runner and
 * into the sequence, which drives it from then on. Killing only marks the state; whoever owns it
 * reads the mark later.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"

namespace Engine {
namespace {

// Null for an empty handle, a delay or a sequence, so settings that only suit values pass over
// those.
ValueTween* AsValue(TweenState* state) {
    return dynamic_cast<ValueTween*>(state);
}

// Unchecked: `state` must have been created as a `SequenceTween`, as the constructor of `Sequence`
// does.
SequenceTween* AsSequence(TweenState* state) {
    return static_cast<SequenceTween*>(state);
}

}  // namespace

Tween::Tween(TweenState* state) : _state(state) {}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    if (_state) {
        _state->ease = ease;
        _state->overshoot = overshoot;
        // `Eased` prefers a curve to the ease, so one left here would hide the new ease.
        _state->curve.reset();
    }
    return *this;
}

Tween Tween::SetEase(Curve curve) const {
    if (_state) _state->curve = std::move(curve);
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (_state) _state->delay = std::max(seconds, 0.f);
    return *this;
}

Tween Tween::SetLoops(int loops, LoopType type) const {
    if (_state) {
        // Negative counts stay as they are and mean endless; 0 becomes a single run.
        _state->loops = loops == 0 ? 1 : loops;
        _state->loopType = type;
    }
    return *this;
}

Tween Tween::SetRelative() const {
    if (ValueTween* value = AsValue(_state)) value->relative = true;
    return *this;
}

// With 10 present and an end of 4 it runs from 4 to 10. If relative, 4 is an offset and it runs
// from 14 to 10. The flag is cleared then, or `Show` would add the start to the end again.
Tween Tween::From() const {
    if (ValueTween* value = AsValue(_state)) {
        const ValueTween::Value present = value->get();
        const ValueTween::Value given = std::exchange(value->end, present);
        value->StartFrom(std::exchange(value->relative, false) ? present + given : given);
    }
    return *this;
}

Tween Tween::From(float start) const {
    // Fills all four numbers, as `Pack` does for a float.
    return From(Color{start, start, start, start});
}

Tween Tween::From(Vec2 start) const {
    return From(Color{start.x, start.y});
}

Tween Tween::From(Color start) const {
    if (ValueTween* value = AsValue(_state)) value->StartFrom({start.r, start.g, start.b, start.a});
    return *this;
}

Tween Tween::SetUnscaled() const {
    if (_state) _state->unscaled = true;
    return *this;
}

Tween Tween::SetId(std::int64_t id) const {
    if (_state) _state->id = id;
    return *this;
}

Tween Tween::SetTarget(const Tracked* target) const {
    if (_state) _state->target = target;
    return *this;
}

Tween Tween::OnStart(Action action) const {
    if (_state) _state->onStart = std::move(action);
    return *this;
}

Tween Tween::OnUpdate(Action action) const {
    if (_state) _state->onUpdate = std::move(action);
    return *this;
}

Tween Tween::OnStepComplete(Action action) const {
    if (_state) _state->onStepComplete = std::move(action);
    return *this;
}

Tween Tween::OnComplete(Action action) const {
    if (_state) _state->onComplete = std::move(action);
    return *this;
}

bool Tween::IsActive() const {
    return _state && !_state->IsStopped() && !_state->IsComplete();
}

void Tween::Kill() const {
    // The state lives on until the runner's next clean-up, so a callback can kill its own tween
    // while `Seek` is still running.
    if (_state) _state->killed = true;
}

void Tween::RewindAndKill() const {
    if (!IsActive()) return;
    Kill();
    // `Reset` asks about the owner but not about `killed`, so it still puts the values back.
    _state->Reset();
}

void Tween::Complete() const {
    if (IsActive() && _state->loops > 0) _state->Seek(_state->TotalSeconds());
}

void Tween::SetPaused(bool paused) const {
    if (_state) _state->paused = paused;
}

Wait Tween::operator co_await() const {
    if (!_state || _state->IsComplete()) return Until([] { return true; });
    const Signal completed;
    _state->waiters.push_back(completed);
    return completed.operator co_await();
}

Sequence::Sequence(const Tracked* owner) : Tween(Use<TweenRunner>().Create<SequenceTween>(owner, 0)) {
    // `Show` bends the whole time line by any ease but linear, and a new state begins with
    // `kDefaultEase`.
    SetEase(Ease::Linear);
}

Sequence Sequence::Append(Tween tween) const {
    // The empty interval moves `lastAppendTime` to the present end. At a duration of 2, appending
    // 1 second starts it at 2 and makes the duration 3; a `Join` after that starts at 2 as well.
    return AppendInterval(0).Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    return _state ? Insert(static_cast<float>(AsSequence(_state)->lastAppendTime), tween) : *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    if (_state && tween._state) AsSequence(_state)->Insert(time, Use<TweenRunner>().Take(tween._state));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (_state) {
        // Marks where the interval begins, so a `Join` right after it runs alongside the interval,
        // not behind it.
        AsSequence(_state)->lastAppendTime = _state->duration;
        _state->duration += seconds;
    }
    return *this;
}

Sequence Sequence::AppendCallback(Action action) const {
    // The delay is made only if there is a sequence to take it. Otherwise it would stay with the
    // runner and call the action by itself.
    return _state ? Append(Tweens::Delay(0, std::move(action))) : *this;
}

Sequence Sequence::InsertCallback(float time, Action action) const {
    return _state ? Insert(time, Tweens::Delay(0, std::move(action))) : *this;
}

}  // namespace Engine
