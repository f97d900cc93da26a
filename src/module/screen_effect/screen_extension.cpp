/*
 * Runs the fades, the spotlight and the loading screens on objects shared through one
 * ScreenEffectManager, so a new fade or focus takes over the object the last one used. A call sets
 * the starting look and the touch blocking, then starts a tween or an animation. Fades and loading
 * screens share a single slot for the scene callback, which Awake ties to the scene loader. The
 * skeletal screen is guarded by a flag of its own, the other loading screens by whether their node
 * is active.
 */
#include "module/screen_effect/screen_extension.h"

#include "module/screen_effect/loading_spine.h"
#include "module/screen_effect/loading_sprite_no_bg.h"
#include "module/screen_effect/screen_effect_manager.h"

namespace Vorla::Module::ScreenEffect {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kBlackFadeInSeconds = 3;

ScreenEffectManager* Manager() {
    return ScreenEffectManager::Instance();
}

// Puts the shared focus into its starting state before the caller begins the tween. Touchable
// means that the overlay takes the touches, so true blocks the game below. An empty shape leaves
// the texture the focus already has.
Focus* PrepareFocus(Vec2 position, float size, Focus::Easing easing, Sprite shape) {
    Manager()->SetTouchable(true);
    Focus* focus = Manager()->Focus();
    focus->SetAlpah(1);
    focus->SetPosition(position);
    focus->SetSize(size);
    if (shape) focus->SetTexture2D(std::move(shape));
    focus->SetEase(std::move(easing));
    return focus;
}

// Not a tween: the back key of the new scene kills those, and the screen would stay up for good.
Routine HideAfter(Ref<LoadingFrames> screen, float delay) {
    co_await Seconds(delay);
    Manager()->SetTouchable(false);
    screen->StopAnimation();
    // Show refuses a screen whose node is active, so this is what frees it for use again; until
    // the delay has passed, a new Show fails.
    screen->GetNode()->SetActive(false);
}

}  // namespace

void ScreenExtension::Awake() {
    Use<Scenes>().onLoaded.Add(Bind([this] {
        _onSceneLoaded();
        // Cleared once it has run, so that a later scene load does not call it again.
        _onSceneLoaded = nullptr;
    }));
}

void ScreenExtension::FadeInWithWhite(Action endCallback, Action onSceneLoaded) {
    Log::Info("called FadeInWithWhite");
    Manager()->Fade()->SetColor(Color::White());
    RunFade(1, kFadeSeconds, std::move(endCallback), std::move(onSceneLoaded));
}

void ScreenExtension::FadeInWithBlack(Action endCallback, Action onSceneLoaded) {
    Log::Info("called FadeInWithBlack");
    Manager()->Fade()->SetColor(Color::Black());
    RunFade(1, kBlackFadeInSeconds, std::move(endCallback), std::move(onSceneLoaded));
}

// Starts from full cover, whatever the alpha was before. The coloured variants set their colour
// first and then come here, so an alpha carried by the colour cannot change the start.
void ScreenExtension::FadeOut(Action endCallback, Action onSceneLoaded) {
    Log::Info("called FadeOut");
    Manager()->Fade()->SetAlpha(1);
    RunFade(0, kFadeSeconds, std::move(endCallback), std::move(onSceneLoaded));
}

void ScreenExtension::FadeOutWithWhite(Action endCallback, Action onSceneLoaded) {
    Manager()->Fade()->SetColor(Color::White());
    FadeOut(std::move(endCallback), std::move(onSceneLoaded));
}

void ScreenExtension::FadeOutWithBlack(Action endCallback, Action onSceneLoaded) {
    Manager()->Fade()->SetColor(Color::Black());
    FadeOut(std::move(endCallback), std::move(onSceneLoaded));
}

void ScreenExtension::RunFade(float alpha, float seconds, Action endCallback, Action onSceneLoaded) {
    _onSceneLoaded = std::move(onSceneLoaded);
    Manager()->SetTouchable(true);
    Manager()->Fade()->Change(alpha, seconds, Ease::Linear, Bind([endCallback = std::move(endCallback)] {
                                  // Touches are released before the callback, so that a callback
                                  // which starts another transition can block them again and keep
                                  // them blocked.
                                  Manager()->SetTouchable(false);
                                  endCallback();
                              }));
}

void ScreenExtension::FocusIn(Vec2 focusPosition, float duration, Focus::Easing easeType,
                              Sprite maskTextrue2D, Action endCallback) {
    Log::Info("called FocusIn");
    Focus* focus = PrepareFocus(focusPosition, Focus::kOpen, std::move(easeType), std::move(maskTextrue2D));
    focus->Change(Focus::kClosed, duration, Bind([endCallback = std::move(endCallback)] {
                      Log::Info("end");
                      endCallback();
                  }));
}

void ScreenExtension::FocusOut(Vec2 focusPosition, float duration, Focus::Easing easeType, Sprite texture2D,
                               Action endCallback) {
    Log::Info("called FocusOut");
    Focus* focus = PrepareFocus(focusPosition, Focus::kClosed, std::move(easeType), std::move(texture2D));
    focus->Change(Focus::kOpen, duration, Bind([endCallback = std::move(endCallback)] {
                      Manager()->Fade()->SetColor(Color::White());
                      endCallback();
                  }));
}

// The common gate of the frame-based screens. A refused call changes nothing: its onSceneLoaded is
// dropped and the one already waiting stays.
bool ScreenExtension::Show(LoadingFrames* screen, std::string_view name, std::vector<std::string> skins,
                           Action onSceneLoaded) {
    if (screen->GetNode()->ActiveSelf()) {
        Log::Warning("이미 {}가 활성화 되어 있습니다.", name);
        return false;
    }
    _onSceneLoaded = std::move(onSceneLoaded);
    Manager()->SetTouchable(true);
    // The skins are set and the screen is reset while the node is still inactive, so it does not
    // appear with what the last use left on it.
    screen->Cast(std::move(skins));
    screen->Reset();
    screen->GetNode()->SetActive(true);
    return true;
}

void ScreenExtension::Hide(LoadingFrames* screen, std::string_view name, float delay) {
    if (!screen->GetNode()->ActiveSelf()) {
        Log::Warning("이미 {}가 비활성화 되어 있습니다.", name);
        return;
    }
    // A delay of 0 or less becomes Time::kStep, so the screen is still up when this call returns
    // and goes down in a later step.
    StartRoutine(HideAfter(screen, std::max(delay, Time::kStep)));
}

Slider* ScreenExtension::ShowLoadingProgress(const std::string& baby, bool autoSliding, float frameRate,
                                             float sliderMoveAmount, Action onSceneLoaded) {
    LoadingProgress* screen = Manager()->LoadingProgress();
    if (!Show(screen, "LoadingProgress", {baby}, std::move(onSceneLoaded))) return nullptr;
    return screen->StartAnimation(frameRate, sliderMoveAmount, autoSliding);
}

void ScreenExtension::HideLoadingProgress(float delay) {
    Hide(Manager()->LoadingProgress(), "LoadingProgress", delay);
}

void ScreenExtension::ShowLoadingSprite(const std::string& baby, float frameRate, bool activeBackground,
                                        Action onSceneLoaded) {
    LoadingSprite* screen = Manager()->LoadingSprite();
    if (Show(screen, "LoadingSprite", {baby}, std::move(onSceneLoaded)))
        screen->StartAnimation(frameRate, activeBackground);
}

void ScreenExtension::HideLoadingSprite(float delay) {
    Hide(Manager()->LoadingSprite(), "LoadingSprite", delay);
}

void ScreenExtension::ShowLoadingSpriteNoBG(std::vector<std::string> babies, float frameRate,
                                            bool activeBackground, Action onSceneLoaded) {
    LoadingSprite* screen = Manager()->LoadingSpriteNoBG();
    if (Show(screen, "LoadingSprite", std::move(babies), std::move(onSceneLoaded)))
        screen->StartAnimation(frameRate, activeBackground);
}

void ScreenExtension::HideLoadingSpriteNoBG(float delay) {
    Hide(Manager()->LoadingSpriteNoBG(), "LoadingSprite", delay);
}

// The flag, not the node, tells whether this screen is in use: it stays set from here until the
// closing animation has ended. A call in between returns without playing, and neither of its
// callbacks is kept.
void ScreenExtension::ShowLoadingSpine(Action onAnimationEnd, Action onSceneLoaded) {
    if (_isSpinePlaying) {
        Log::Warning("이미 LoadingSpine은 애니메이션 출력중입니다.");
        return;
    }
    _onSceneLoaded = std::move(onSceneLoaded);
    _isSpinePlaying = true;
    Manager()->SetTouchable(false);
    LoadingSpine* screen = Manager()->LoadingSpine();
    screen->GetNode()->SetActive(true);
    screen->PlayAnimation("open", std::move(onAnimationEnd));
}

void ScreenExtension::HideLoadingSpine(float delay, Action onAnimationEnd) {
    const Action closed = Bind([this, onAnimationEnd = std::move(onAnimationEnd)] {
        // Cleared before onAnimationEnd runs, so that this callback may show the screen again at
        // once.
        _isSpinePlaying = false;
        onAnimationEnd();
    });
    Tweens::Delay(delay, Bind([closed] { Manager()->LoadingSpine()->PlayAnimation("close", closed); }));
}

}  // namespace Vorla::Module::ScreenEffect
