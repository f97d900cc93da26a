#pragma once

#include <vector>

#include "framework/activity.h"

/// The moon lamp comes down. A tug at its cord lights the night lights, and the baby falls asleep.
class SleepCrescent : public BaseLifeCycle, public UserInputInterface {
public:
    void OnClick(Node* sender) override;
    void OnDrag(Node* /*sender*/) override {}
    void OnRelease(Node* sender) override;
    /// The cord tugs itself now and then.
    void StartSequence() override;

    /// The lamp and all that hangs from it, which comes down from above.
    Ref<Node> objParent;
    /// Where the lamp waits, and where it hangs.
    std::array<Ref<Node>, 2> pos;
    /// They start out unseen.
    std::vector<Ref<SpriteRenderer>> lights;
    /// The cord, which takes the touches.
    Ref<Node> line;
    /// The swaying moon.
    Ref<Node> curveObj;

private:
    void Begin() override;
    void SwitchOn();
};
