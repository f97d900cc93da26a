#pragma once

#include "engine/prelude.h"

namespace Engine {
class Skeleton;
}

/// Base of every stage and step. Each overrides one `Init`, keeps `done` in `callback`, and calls that once
/// when it is finished.
class BaseLifeCycle : public Component {
public:
    /// For a step of a baby stage, which is given the chosen baby.
    virtual void Init(Skeleton* /*sk*/, Action /*done*/) {}
    /// For a stage, and for a step of a plain stage.
    virtual void Init(int /*index*/, Action /*done*/) {}

    /// Starts the guide that shows a hesitating child what to do now.
    virtual void StartSequence() {}
    /// Stops it, and puts back what it was moving.
    virtual void StopSequence() { sequenceGuide.RewindAndKill(); }

    /// The step that was started last, or the stage if it runs its game itself. Null outside an activity.
    static BaseLifeCycle* Running();
    /// Makes this the running one, and tells the driver.
    void Announce();

protected:
    void OnDisable() override { sequenceGuide.RewindAndKill(); }

    /// Keeps `guide` in `sequenceGuide`, and stops the one that was there.
    void SetGuide(Sequence guide);
    /// The usual guide: every few seconds `node` pulses with "object_guide".
    void GuideTo(Node* node);

    /// True until the step's first touch.
    bool first = true;
    Sequence sequenceGuide;
    Action callback;
};
