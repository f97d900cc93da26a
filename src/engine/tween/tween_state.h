#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/tween/tween.h"

namespace Engine {

/// The time line of one tween: its delay, its loops and its callbacks. Internal to the engine.
class TweenState : public Tracked {
public:
    /// Moves to `time`, counted from before the delay. Moving back calls nothing.
    void Seek(double time);
    /// Puts the start values back and readies it for another run.
    void Reset();

    double TotalSeconds() const;
    double Elapsed() const { return _elapsed; }
    bool IsComplete() const { return _complete; }
    bool IsStopped() const { return killed || (owner && !*owner) || (parent && parent->IsStopped()); }
    /// Whether it changes `thing`, itself or through a tween inside it.
    virtual bool Changes(const Tracked* thing) const { return target == thing; }

    std::optional<Ref<const Tracked>> owner;
    Ref<const Tracked> target;
    TweenState* parent = nullptr;
    std::int64_t id = 0;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    /// How many incremental loops the sequences round this tween have finished.
    int outerLaps = 0;
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;
    std::optional<Curve> curve;
    bool unscaled = false;
    bool paused = false;
    bool killed = false;
    Action onStart, onUpdate, onStepComplete, onComplete;
    std::vector<Action> waiters;

protected:
    /// The wait before the first loop, and the length of each.
    virtual double LeadIn() const { return delay; }
    virtual double LoopSeconds() const { return duration; }
    /// Shows the state at `progress` (0 to 1) of a loop.
    virtual void Show(double /*progress*/, bool /*forwards*/) {}
    virtual void ShowStart() {}

    float Eased(double progress) const;
    int Laps() const { return outerLaps + (loopType == LoopType::Incremental ? _loop : 0); }

private:
    void ShowLoop(double progress, bool forwards);

    double _elapsed = 0;
    int _loop = 0;
    bool _started = false;
    bool _complete = false;
};

/// Changes up to four numbers.
class ValueTween final : public TweenState {
public:
    using Value = glm::vec4;

    void StartFrom(Value start);

    std::function<Value()> get;
    std::function<void(Value)> set;
    Value end{0};
    bool relative = false;
    bool shortWayRound = false;

private:
    void Show(double progress, bool forwards) override;
    void ShowStart() override;

    std::optional<Value> _start;
    bool _endIsSettled = false;
};

class SequenceTween final : public TweenState {
public:
    void Insert(double time, std::unique_ptr<TweenState> tween);

    bool Changes(const Tracked* thing) const override;

    double lastAppendTime = 0;

private:
    struct Item {
        double time;
        std::unique_ptr<TweenState> tween;
        bool reached = false;
    };

    double LeadIn() const override { return 0; }
    double LoopSeconds() const override { return delay + duration; }
    void Show(double progress, bool forwards) override;
    void ShowStart() override;

    std::vector<Item> _items;  // By time.
};

}  // namespace Engine
