/*
 * Steps one index through all pairs of skin and still, within a window that `Rewind` sets. `Cast`
 * must come before `Reset`, since showing a frame needs at least one skin and one still.
 */
#include "module/screen_effect/loading_frames.h"

#include "engine/skeleton/skeleton.h"

namespace Vorla::Module::ScreenEffect {

void LoadingFrames::Reset() {
    Rewind(0, static_cast<int>(animationSprites.size() * _skins.size()));
    FrameRate = 0;
}

void LoadingFrames::Rewind(int first, int count) {
    _curSpriteIndex = _firstIndex = first;
    _cycleLength = count;
    ShowCurrent();
}

void LoadingFrames::RefreshSprites() {
    ShowCurrent();
    // Wraps inside the window: with first 0 and length 4, index 3 goes back to 0.
    _curSpriteIndex = _firstIndex + (_curSpriteIndex - _firstIndex + 1) % _cycleLength;
}

void LoadingFrames::ShowCurrent() {
    const int stills = static_cast<int>(animationSprites.size());
    // With 3 stills and 2 skins, index 4 is still 1 of skin 1.
    const Still& still = animationSprites.at(_curSpriteIndex % stills);
    const std::string& skin = _skins.at(_curSpriteIndex / stills);
    if (animationImage->Skin() != skin) animationImage->SetSkin(skin);
    animationImage->Seek(still.animation, still.ratio);
    _shownIndex = _curSpriteIndex;
}

Routine LoadingFrames::CLoop(Action refresh) {
    for (;;) {
        // The rate is read again for each wait.
        co_await Seconds(1 / FrameRate);
        refresh();
    }
}

}  // namespace Vorla::Module::ScreenEffect
