#pragma once

#include "engine/prelude.h"

namespace Engine {
class Skeleton;
}

namespace Vorla::Module::ScreenEffect {

/// One frame of a loading screen: the figure held still somewhere in an animation.
struct Still {
    std::string animation;
    float ratio = 0;
};

/// Base of the loading screens that show frames one after another. Whoever shows the screen says whom: the
/// figure goes through the frames once in each of those skins, one skin after another.
class LoadingFrames : public Component {
public:
    /// The frames that each skin goes through.
    std::vector<Still> animationSprites;
    Ref<Skeleton> animationImage;
    /// Frames a second.
    float FrameRate = 10;

    /// The babies shown, as their skins, from the next `Reset` on.
    void Cast(std::vector<std::string> skins) { _skins = std::move(skins); }
    /// Puts up the first frame.
    virtual void Reset();
    /// Shows the frame that is due, and moves on.
    virtual void RefreshSprites();
    void StopAnimation() { StopAllRoutines(); }

    int ShownFrame() const { return _shownIndex; }

protected:
    /// Keeps to `count` frames from `first` on, and puts up the first of them.
    void Rewind(int first, int count);
    /// Calls `refresh` after every frame period, until `StopAnimation`.
    Routine CLoop(Action refresh);

private:
    void ShowCurrent();

    std::vector<std::string> _skins;
    int _firstIndex = 0;
    int _cycleLength = 1;
    int _curSpriteIndex = 0;
    int _shownIndex = 0;
};

}  // namespace Vorla::Module::ScreenEffect
