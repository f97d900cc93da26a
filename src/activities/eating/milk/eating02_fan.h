#pragma once

#include "activities/eating/eating.h"

/// The child cranks a fan until the thermometer shows that the water has cooled.
class Eating02Fan : public BaseLifeCycle, public UserInputInterface {
public:
    void Begin() override;
    void OnClick(Node* sender) override;
    void OnDrag(Node* sender) override;
    void OnRelease(Node* sender) override;
    void StartSequence() override { SetGuide(SetTouchGuide(kGuideSound)); }
    Sequence SetTouchGuide(const std::string& soundId) const;

    /// The fan.
    Ref<Node> obj;
    Ref<Skeleton> fanSk;
    Ref<Skeleton> windSk;
    /// The crank's hub, and its handle.
    Ref<Node> center;
    Ref<Node> stick;
    Ref<TurnArrows> arrows;
    Ref<Node> bottleParent;
    Ref<ParticleSystem> steam;
    Ref<Node> thermometer;
    /// The thermometer's level, and where that stands when hot and when cool.
    Ref<Node> mask;
    std::array<Ref<Node>, 2> maskPos;
    /// The part of the thermometer that is red while the water is hot.
    Ref<Node> red;

protected:
    void Update() override;

private:
    Routine Finish();

    Crank _crank;
};
