#include "app/drawing_pace.h"

#include "engine/prelude.h"

DrawingPace::Picture DrawingPace::Next() {
    const double now = Time::UnscaledNow();
    if (!_touched || Input::PointerHeld() || Input::PointerDown() || Input::PointerUp() || Input::BackDown())
        _touched = now;
    const bool sitting = now - *_touched >= kTouchAnswer;
    const std::int64_t step = Time::Frame();
    // A game that makes several steps to a picture, as a slow machine does, draws every picture.
    const bool drawn = !sitting || !_drawnStep || step - *_drawnStep >= kSittingSteps;
    if (drawn) _drawnStep = step;
    return {.drawn = drawn, .tolerance = sitting ? kUnseenMotion : 0};
}
