#pragma once

#include "engine/prelude.h"

namespace Engine {
class Skeleton;
}

/// Base of every stage and step. The stage starts it with one of the two `Init`s, which keep the callback and
/// call `Begin`, the one thing a step must write; the step calls `Done` once it is finished.
///
/// The base also runs the guide that shows a hesitating child what to do: the step says in `StartSequence`
/// what it is and calls that when its prop is ready; a press on a touchable wired with `WireTouch` stops it,
/// and the release starts it again while the step still waits for that touch.
class BaseLifeCycle : public Component {
public:
    /// For a step of a baby stage, which is given the chosen baby.
    void Init(Skeleton* sk, Action done);
    /// For a stage, and for a step of a plain stage.
    void Init(int index, Action done);

    /// Starts the guide. A step that has one says here what it is, with `GuideTo` or `SetGuide`.
    virtual void StartSequence() {}
    /// Stops it, and a guide shown once, and puts back what they were moving.
    virtual void StopSequence();

    /// True while its guide is set to show a hesitating child what to do.
    bool IsGuiding() const { return sequenceGuide.IsActive(); }
    /// True once the step has reported that it is finished.
    bool IsDone() const { return _done; }

    /// The step that was started last, or the stage if it runs its game itself. Null outside an activity.
    static BaseLifeCycle* Running();
    /// Makes this the running one, and tells the driver.
    void Announce();

    /// A touch on one of the step's own things has begun: the guide stops. `WireTouch` calls it before the
    /// step's press handler, and `FirstTouchOver` after it, so that the handler still sees `first`.
    void GuidePressed() { StopSequence(); }
    void FirstTouchOver() { first = false; }
    /// That touch has ended: the guide starts again if the step still waits for `touched`. `WireTouch` calls
    /// it.
    void GuideReleased(Node* touched);

protected:
    /// What the step does when it starts.
    virtual void Begin() = 0;
    /// Reports the step finished. Only the first call counts.
    void Done();

    /// The chosen baby, in a baby stage. A step of a plain stage that asks for it stops the game.
    Skeleton* Baby() const;
    /// The index that a plain stage gave.
    int Index() const { return _index; }

    void OnDisable() override { StopSequence(); }

    /// Keeps `guide` in `sequenceGuide`, and stops the one that was there.
    void SetGuide(Sequence guide);
    /// The usual guide: every few seconds `node` pulses with "object_guide".
    void GuideTo(Node* node);
    /// Shows a guide once now, beside the usual one. It stops with it.
    void GuideOnce(Sequence once);

    /// True until the step's first touch.
    bool first = true;
    Sequence sequenceGuide;

private:
    void Launch(Action done);

    Action _callback;
    bool _done = false;
    Ref<Skeleton> _baby;
    int _index = 0;
    Sequence _guideOnce;
};
