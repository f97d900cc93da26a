/*
 * Turns a point in time into loops, progress, shown values and callbacks. `Seek` works out the
 * loop, plays the ends of those it passed, and hands the progress through `ShowLoop` to the
 * virtual `Show`. A value tween blends its start and end there, while a sequence seeks its items,
 * so nested tweens run through the same path. `Reset` and `ShowStart` undo this for another run.
 */
#include "engine/tween/tween_state.h"

#include <limits>

#include "engine/core/time.h"

namespace Engine {

double TweenState::TotalSeconds() const {
    // With a delay of 1, a duration of 2 and 3 loops, a value tween takes 1 + 2 * 3 = 7 seconds. A
    // sequence has its delay in each loop and takes 9.
    return loops < 0 ? std::numeric_limits<double>::infinity() : LeadIn() + LoopSeconds() * loops;
}

float TweenState::Eased(double progress) const {
    const auto t = static_cast<float>(progress);
    return curve ? curve->Evaluate(t) : Evaluate(ease, t, overshoot);
}

// Any callback may kill the tween, so `IsStopped` is asked after each.
void TweenState::Seek(double time) {
    const bool forwards = time >= _elapsed;
    // Stored before the early return, so that time adds up during the delay.
    _elapsed = time;
    const double played = time - LeadIn();
    if (IsStopped() || (_complete && forwards) || (!_started && played < -Time::kTolerance)) return;
    if (!std::exchange(_started, true)) onStart();

    const double length = LoopSeconds();
    const bool finishes = time >= TotalSeconds() - Time::kTolerance;
    // An endless tween of no length makes one loop a frame.
    int loop = length > 0 ? static_cast<int>(std::max(played + Time::kTolerance, 0.0) / length) : _loop + 1;
    // At the very end the division gives one loop too many: 6 seconds of 2-second loops give 3,
    // but the last index is 2.
    if (finishes) loop = loops - 1;
    if (!forwards) {
        _loop = loop;
        _complete = false;
    }

    // One step may pass several loops, and each still shows its end and reports it.
    while (_loop < loop && !IsStopped()) {
        ShowLoop(1, true);
        if (!IsStopped()) onStepComplete();
        if (IsStopped()) return;
        ++_loop;
        // After a yoyo's way back too, which readies the callbacks at the very start of a sequence.
        if (loopType != LoopType::Yoyo || _loop % 2 == 0) ShowStart();
    }
    // An endless tween of no length has shown its loop above, and must not divide by `length`
    // below.
    if (IsStopped() || (length <= 0 && !finishes)) return;

    // With 2-second loops, 4.5 seconds played is loop 2 at 4.5 / 2 - 2 = 0.25.
    ShowLoop(finishes ? 1 : std::clamp(played / length - _loop, 0.0, 1.0), forwards);
    if (!IsStopped()) onUpdate();
    if (!finishes || !forwards || IsStopped()) return;
    onStepComplete();
    if (IsStopped()) return;
    _complete = true;
    // Emptied before the calls, so each waiter is called once and the list can change meanwhile.
    for (const Action& waiter : std::exchange(waiters, {})) waiter();
    onComplete();
}

void TweenState::ShowLoop(double progress, bool forwards) {
    const bool returning = loopType == LoopType::Yoyo && _loop % 2 == 1;
    Show(returning ? 1 - progress : progress, forwards && !returning);
}

void TweenState::Reset() {
    // Once the owner is gone the setter must not be called, since it may reach into the owner.
    if (_started && !(owner && !*owner)) ShowStart();
    _elapsed = 0;
    _loop = 0;
    _started = false;
    _complete = false;
}

void ValueTween::StartFrom(Value start) {
    _start = start;
    set(start);
}

void ValueTween::Show(double progress, bool /*forwards*/) {
    if (!_start) _start = get();
    // Done once, because `_start` and `end` are kept between runs and a second pass would shift
    // them again. If `DeltaAngle` gives 20 from 350 to 10, the start becomes -10 and the turn
    // covers 20 degrees.
    if (!std::exchange(_endIsSettled, true)) {
        if (relative) {
            end += *_start;
        } else if (shortWayRound) {
            _start->x = end.x - DeltaAngle(_start->x, end.x);
        }
    }
    // Each finished incremental loop adds a whole distance: from 0 to 10, halfway through the
    // third loop, t is 2.5 and the value 25.
    const float t = Eased(progress) + static_cast<float>(Laps());
    set(*_start * (1 - t) + end * t);
}

void ValueTween::ShowStart() {
    if (_start) set(*_start);
}

void SequenceTween::Insert(double time, std::unique_ptr<TweenState> tween) {
    tween->parent = this;
    duration = std::max(duration, time + tween->TotalSeconds());
    // Goes behind items of the same time, so those run in the order they were added.
    const auto later = std::find_if(_items.begin(), _items.end(),
                                    [time](const Item& item) { return item.time > time + Time::kTolerance; });
    _items.insert(later, Item{time, std::move(tween)});
}

bool SequenceTween::Changes(const Tracked* thing) const {
    return std::any_of(_items.begin(), _items.end(),
                       [thing](const Item& item) { return item.tween->Changes(thing); });
}

// By index, because a callback may add to the sequence.
void SequenceTween::Show(double progress, bool forwards) {
    // Negative during the delay, when no item is reached yet. With a delay of 1 and a duration of
    // 4, a progress of 0.6 gives 0.6 * 5 - 1 = 2.
    double time = progress * LoopSeconds() - delay;
    if (time > 0 && duration > 0 && (curve || ease != Ease::Linear)) time = Eased(time / duration) * duration;

    // Latest first, so that where several items change one value, the earliest puts its start back
    // last.
    for (std::size_t i = _items.size(); i-- > 0;) {
        Item& item = _items[i];
        if (item.reached && item.time > time + Time::kTolerance) {
            item.reached = false;
            item.tween->Reset();
        }
    }
    for (std::size_t i = 0; i < _items.size() && !IsStopped(); ++i) {
        Item& item = _items[i];
        if (item.time > time + Time::kTolerance) break;
        const double itemTime = std::clamp(time - item.time, 0.0, item.tween->TotalSeconds());
        // On the way back, an item that would not move back is left alone, such as one whose end
        // still lies before `time`.
        if (!forwards && itemTime >= item.tween->Elapsed()) continue;
        item.reached = true;
        item.tween->outerLaps = Laps();
        // The last use of `item`, as a callback in here may add to `_items` and leave the
        // reference dangling.
        item.tween->Seek(itemTime);
    }
}

void SequenceTween::ShowStart() {
    for (std::size_t i = _items.size(); i-- > 0;) {
        if (std::exchange(_items[i].reached, false)) _items[i].tween->Reset();
    }
}

}  // namespace Engine
