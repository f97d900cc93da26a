#pragma once

#include "framework/widgets/gauge.h"

/// The chase's progress: the chosen baby's face travels along the track towards the blanket.
class HideGauge : public Gauge {
public:
    /// Puts the icon at `newCount` of the way, easing by `share` of the distance each frame.
    void SetCount(float newCount, float share);
    void SetMax(float max) { maxCount = max; }
};
