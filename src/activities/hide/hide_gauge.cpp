/*
 * Passes a new target and easing share to the base gauge's fields.
 */
#include "activities/hide/hide_gauge.h"

void HideGauge::SetCount(float newCount, float share) {
    setType = true;
    count = newCount;
    speed = share;
}
