/*
 * Runs the frames and the bar as two separate loops at one rate. `Reset` clears the rate and the
 * step, so `StartAnimation` has to follow it.
 */
#include "module/screen_effect/loading_progress.h"

namespace Vorla::Module::ScreenEffect {

Slider* LoadingProgress::StartAnimation(float frameRate, float sliderMoveAmount, bool autoSliding) {
    FrameRate = frameRate;
    SliderMoveAmount = sliderMoveAmount;
    StartRoutine(CLoop(Bind(&LoadingFrames::RefreshSprites)));
    if (autoSliding) StartRoutine(CLoop(Bind(&LoadingProgress::RefreshSlider)));
    return slider;
}

void LoadingProgress::Reset() {
    LoadingFrames::Reset();
    slider->SetValue(0);
    SliderMoveAmount = 0;
}

void LoadingProgress::RefreshSlider() {
    const float value = slider->Value() + SliderMoveAmount;
    // Starts over on reaching 1, so a full bar is never shown.
    slider->SetValue(value >= 1 ? 0 : value);
}

void LoadingProgressTendra::Reset() {
    LoadingProgress::Reset();
    // Must follow the base's `Reset`, whose window spans all stills and skins; this one keeps the
    // first four stills of the first skin.
    Rewind(0, kCycleLength);
}

}  // namespace Vorla::Module::ScreenEffect
