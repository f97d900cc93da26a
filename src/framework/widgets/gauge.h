#pragma once

#include <array>

#include "engine/prelude.h"
#include "framework/toolbox/moves.h"

/// A progress gauge whose icon travels from its empty end to its full end.
class Gauge : public Component {
public:
    static constexpr float kDefaultSpeed = 0.15f;

    /// With `exact` the icon jumps to its place; otherwise it covers `newSpeed` of the way in each frame. A
    /// change of the count makes the icon pulse, from its size at rest and back.
    virtual void SetCount(float newCount, float max, bool exact = false, float newSpeed = kDefaultSpeed);
    void InitGaugeIconPos();
    Node* GetIconTransform() const { return gaugePos->Child(0); }

    void InGaugeHorizontal(float duration, Action act = {});
    /// Always takes 0.8 seconds.
    void InGaugeVertical(float duration, Action act = {});
    void OutGauge(TendraCommon::Side dir, float distance, Action act = {});

    /// Carries the icon, which is its first child.
    Ref<Node> gaugePos;
    /// The empty end and the full end.
    std::array<Ref<Node>, 2> movePos;
    /// Where the gauge stands while it is shown.
    Ref<Node> leftPos;
    /// Restarted by every `SetCount`. Optional.
    Ref<Node> effect;
    float maxCount = 0;
    float count = 0;
    float speed = kDefaultSpeed;

protected:
    void Start() override { InitGaugeIconPos(); }
    void Update() override;

    bool setType = false;

private:
    Sequence _seq;
};
