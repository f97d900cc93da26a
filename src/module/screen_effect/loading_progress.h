#pragma once

#include "engine/ui/slider.h"
#include "module/screen_effect/loading_frames.h"

namespace Vorla::Module::ScreenEffect {

/// The loading screen with a progress bar.
class LoadingProgress : public LoadingFrames {
public:
    Ref<Slider> slider;
    float SliderMoveAmount = 0.05f;

    /// With `autoSliding` the bar fills by itself, over and over; without, the caller moves it.
    Slider* StartAnimation(float frameRate, float sliderMoveAmount, bool autoSliding);
    void Reset() override;
    void RefreshSlider();
};

/// A baby crawls along the bar.
class LoadingProgressTendra : public LoadingProgress {
public:
    /// The baby's frames, whose last is not part of the cycle.
    static constexpr int kFramesPerBaby = 5;
    static constexpr int kCycleLength = 4;

    void Reset() override;
};

}  // namespace Vorla::Module::ScreenEffect
