#pragma once

#include <memory>
#include <vector>

#include "engine/core/service.h"
#include "engine/tween/tween_state.h"

namespace Engine {

/// Owns the running tweens and advances them in the order of their creation. Internal to the engine.
class TweenRunner : public Service {
public:
    template <class State>
    State* Create(const Tracked* owner, float seconds) {
        auto* state = static_cast<State*>(_tweens.emplace_back(std::make_unique<State>()).get());
        if (owner) state->owner = Ref(owner);
        state->duration = std::max(seconds, 0.f);
        return state;
    }

    /// Hands a tween over to a sequence.
    std::unique_ptr<TweenState> Take(TweenState* state);

    /// The tweens that are still running.
    std::vector<TweenState*> Running() const;
    void Advance();

private:
    std::vector<std::unique_ptr<TweenState>> _tweens;  // Null where one was taken.
};

}  // namespace Engine
