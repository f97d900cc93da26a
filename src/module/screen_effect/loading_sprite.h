#pragma once

#include "engine/ui/image.h"
#include "module/screen_effect/loading_frames.h"

namespace Vorla::Module::ScreenEffect {

/// The loading screen of frames alone, on white or on the scene. The background is the image on its node.
class LoadingSprite : public LoadingFrames {
public:
    void StartAnimation(float frameRate, bool acitveBackground);
    virtual void ActiveBackground(bool active);

protected:
    /// Warns, and returns false, when the background is in that state already.
    bool WouldChangeBackground(bool active) const;
};

}  // namespace Vorla::Module::ScreenEffect
