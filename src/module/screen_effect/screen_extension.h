#pragma once

#include "module/screen_effect/focus.h"

namespace Engine {
class Slider;
}

namespace Vorla::Module::ScreenEffect {

class LoadingFrames;

/// The transitions and the loading screens. Every `onSceneLoaded` replaces the one before it, even when it is
/// empty, and runs once, when the next scene has loaded; so its owner must be one that outlives the scene.
class ScreenExtension : public Component {
public:
    // The fades block all touches while they run.
    void FadeInWithWhite(Action endCallback = {}, Action onSceneLoaded = {});
    void FadeInWithBlack(Action endCallback = {}, Action onSceneLoaded = {});
    void FadeOut(Action endCallback = {}, Action onSceneLoaded = {});
    void FadeOutWithWhite(Action endCallback = {}, Action onSceneLoaded = {});
    void FadeOutWithBlack(Action endCallback = {}, Action onSceneLoaded = {});

    // The spotlight closes onto, or opens from, a point of the screen. Touches stay blocked afterwards.
    void FocusIn(Vec2 focusPosition, float duration, Focus::Easing easeType, Sprite maskTextrue2D = {},
                 Action endCallback = {});
    void FocusOut(Vec2 focusPosition, float duration, Focus::Easing easeType, Sprite texture2D = {},
                  Action endCallback = {});

    // The loading screens show the baby whose skin they are given; the one with text shows each in turn.
    /// Null when the screen is showing already.
    Slider* ShowLoadingProgress(const std::string& baby, bool autoSliding, float frameRate,
                                float sliderMoveAmount, Action onSceneLoaded = {});
    void HideLoadingProgress(float delay);
    void ShowLoadingSprite(const std::string& baby, float frameRate, bool activeBackground,
                           Action onSceneLoaded = {});
    void HideLoadingSprite(float delay);
    void ShowLoadingSpriteNoBG(std::vector<std::string> babies, float frameRate, bool activeBackground,
                               Action onSceneLoaded = {});
    void HideLoadingSpriteNoBG(float delay);
    void ShowLoadingSpine(Action onAnimationEnd = {}, Action onSceneLoaded = {});
    void HideLoadingSpine(float delay, Action onAnimationEnd = {});

protected:
    void Awake() override;

private:
    void RunFade(float alpha, float seconds, Action endCallback, Action onSceneLoaded);
    /// False when the screen is showing already.
    bool Show(LoadingFrames* screen, std::string_view name, std::vector<std::string> skins,
              Action onSceneLoaded);
    void Hide(LoadingFrames* screen, std::string_view name, float delay);

    Action _onSceneLoaded;
    bool _isSpinePlaying = false;
};

}  // namespace Vorla::Module::ScreenEffect
