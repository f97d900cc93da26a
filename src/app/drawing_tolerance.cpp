/*
 * Measures unscaled time since the last input, the first call counting as one, to choose the
 * tolerance.
 */
#include "app/drawing_tolerance.h"

#include "engine/prelude.h"

float DrawingTolerance::Next() {
    const double now = Time::UnscaledNow();
    if (!_touched || Input::PointerHeld() || Input::PointerDown() || Input::PointerUp() || Input::BackDown())
        _touched = now;
    return now - *_touched < kTouchAnswer ? 0 : kUnseenMotion;
}
