#pragma once

#include "module/hands_guide/hands_guide.h"

namespace Vorla::Module::HandsGuide::Scripts {

/// What the two circling guides share: `circle` turns, and the hand stays upright on its child `pivot`.
class HandsGuideOnCircle : public HandsGuide {
public:
    void StartHandGuide() override;
    void StopHandGuide() override;

    float radius = 1;
    float rotateDuration = 1;
    float rotateAngle = 360;
    Ref<Node> circle;
    Ref<Node> pivot;

protected:
    void Awake() override;
    void StopTween() override;
    Tween Turn(float degrees);
};

/// The hand goes round and round, clockwise.
class HandsGuideAllSide : public HandsGuideOnCircle {
protected:
    Routine CPlayAuto() override;
    void PlayTweenOnce() override;

private:
    Sequence Round();
};

/// The hand swings to and fro on an arc.
class HandsGuideCircle : public HandsGuideOnCircle {
public:
    HandsGuideCircle() { rotateAngle = 60; }

protected:
    Routine CPlayAuto() override;
    void PlayTweenOnce() override;

private:
    Sequence Swing(bool withSound);
};

}  // namespace Vorla::Module::HandsGuide::Scripts
