#pragma once

#include <optional>

#include "engine/ui/image.h"
#include "module/core/ui_button_state.h"

namespace Engine {
class AudioSource;
}

namespace Vorla::Module::Core {

/// A button that clicks and shrinks when pressed, and ignores presses that follow each other too fast.
class CustomUIButton : public UIButtonState {
public:
    static constexpr float kInactiveSize = 1;
    static constexpr float kActiveSize = 0.8f;
    static constexpr float kScalingDuration = 0.3f;

    Ref<Image> scaleTarget;
    /// The source of the latest click.
    Ref<Engine::AudioSource> audioSource;
    /// Whether the target's scale is animated, or its width and height.
    bool isBasedScale = false;
    /// Completes at most once each time it is enabled.
    bool once = false;
    bool Interactouble = true;
    float inactiveSize = kInactiveSize;
    float activeSize = kActiveSize;
    int pressAllowElapsedMilliSec = 1000;

    Event<> onPress;
    Event<> onRelease;
    /// The button's job: the pointer was lifted over it, or the back key chose it.
    Event<> onComplete;

    void OnComplete();
    bool PlayedOnce() const { return _playedOnce; }
    void SetPlayedOnce(bool played) { _playedOnce = played; }

    void SetScaleAcitve() { AnimateSize(activeSize); }
    void SetScaleInActive(const Action& endCallback = {});
    void PlayInstanceSound();

    bool IsInteractable() const override { return Interactouble; }
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnEnable() override { _playedOnce = false; }

private:
    void AnimateSize(float factor);

    bool _playedOnce = false;
    bool _isPressed = true;
    bool _isEnter = true;
    std::optional<double> _lastPressTime;
    Vec2 _originTargetSize{0};
    Vec2 _originTargetScale{1};
    Vec2 _originTargetPivot{0.5f};
    Tween _sizeTween;
};

}  // namespace Vorla::Module::Core
