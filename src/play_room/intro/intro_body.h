#pragma once

#include "framework/activity.h"

/// The child pulls the cord of the night lamp, the baby falls asleep, and the story ends in the play room.
class IntroBody : public BaseLifeCycle, public UserInputInterface {
public:
    void Begin() override;
    void OnClick(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override;
    /// The cord tugs itself, with that sound, every few seconds.
    Sequence SetTouchGuide(const std::string& soundId);
    void GoToNextScene();

    Ref<Skeleton> sk;
    /// The lamp's holder, and the height that it comes down to.
    Ref<Node> objParent;
    Ref<Node> lowered;
    /// What sways, and how.
    Ref<Node> curveObj;
    Curve curve;
    /// The cord, at rest at local y 0, and the ease of its tug.
    Ref<Node> line;
    Curve sequenceCurve;
    std::vector<Ref<SpriteRenderer>> lights;

private:
    Routine FallAsleep();
};
