#pragma once

#include <array>

#include "framework/activity.h"

/// The star gauge: besides its moving icon, three milestones, which light up one by one as each third of the
/// stars is caught.
class SleepGauge : public Gauge {
public:
    static constexpr int kMilestones = 3;

    void SetCount(float newCount, float max, bool exact = false, float newSpeed = kDefaultSpeed) override;
    /// Spreads the milestones along the track, the last at its full end.
    void SetIconPos();
    void SetIconSprite(int index);

    /// Each has a backing, whose child is the picture.
    std::array<Ref<Node>, kMilestones> icons;
    Color backColor = Color::White();
    Sprite iconSprite;
    /// The milestones reached.
    int lv = 0;

protected:
    void Start() override;
};
