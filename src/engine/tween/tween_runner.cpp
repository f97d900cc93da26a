/*
 * Keeps the list of top-level tweens and moves each by one fixed step per `Advance`. A tween that
 * joins a sequence leaves a null slot, which goes with the finished and killed ones after the
 * pass.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

bool IsOver(const std::unique_ptr<TweenState>& tween) {
    return !tween || tween->IsStopped() || tween->IsComplete();
}

}  // namespace

std::unique_ptr<TweenState> TweenRunner::Take(TweenState* state) {
    // Searches from the back, where the newest tweens are. The slot is emptied but not erased, so
    // the indices in `Advance` hold when a callback builds a sequence.
    const auto found = std::find_if(_tweens.rbegin(), _tweens.rend(),
                                    [state](const auto& tween) { return tween.get() == state; });
    if (found == _tweens.rend()) Log::Fatal("a tween can be in one sequence only");
    if (state->loops < 0) Log::Fatal("an endless tween cannot be part of a sequence");
    return std::move(*found);
}

std::vector<TweenState*> TweenRunner::Running() const {
    std::vector<TweenState*> running;
    for (const auto& tween : _tweens) {
        if (!IsOver(tween)) running.push_back(tween.get());
    }
    return running;
}

void TweenRunner::Advance() {
    constexpr double kStep = 1.0 / Time::kFramesPerSecond;
    const double scaledStep = kStep * Time::Scale();
    // Tweens that a callback makes start in the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        if (IsOver(_tweens[i]) || _tweens[i]->paused) continue;
        // A callback may grow the list and move its slots, but the state itself stays where it is
        // on the heap.
        TweenState& tween = *_tweens[i];
        tween.Seek(tween.Elapsed() + (tween.unscaled ? kStep : scaledStep));
    }
    std::erase_if(_tweens, IsOver);
}

}  // namespace Engine
