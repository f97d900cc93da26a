/*
 * Turns pointer events into press, release and completion, with a click sound and a size
 * animation. Two flags carry the state between events, and lifting the pointer completes the
 * button only if it is both pressed and under the pointer. OnComplete can also be called directly,
 * which skips the press timing but still honours `once`.
 */
#include "module/core/custom_ui_button.h"

#include "engine/audio/audio_source.h"

namespace Vorla::Module::Core {

// The measures at rest are taken once, and every animation starts its sums from them, so
// interrupted ones do not add up to a drifting size.
void CustomUIButton::Awake() {
    _originTargetSize = RectOf(scaleTarget)->sizeDelta;
    _originTargetPivot = RectOf(scaleTarget)->pivot;
    _originTargetScale = scaleTarget->GetNode()->LocalScale();
}

void CustomUIButton::OnPointerEnter(const PointerEvent& /*event*/) {
    if (Interactouble) _isEnter = true;
}

void CustomUIButton::OnPointerExit(const PointerEvent& /*event*/) {
    if (!Interactouble) return;
    _isEnter = false;
    // The pressed flag stays set, so a pointer that returns before it is lifted still completes
    // the button.
    if (_isPressed) SetScaleInActive();
}

void CustomUIButton::OnPointerDown(const PointerEvent& /*event*/) {
    if (!Interactouble) return;
    const double now = Time::UnscaledNow();
    // A refused press does not renew the time: at 1000 ms, of presses at 0, 0.6 and 1.2 seconds
    // the second is dropped and the third counts.
    if (_lastPressTime && (now - *_lastPressTime + Time::kTolerance) * 1000 < pressAllowElapsedMilliSec) {
        Log::Info("연타하지마세요");
        return;
    }
    _lastPressTime = now;
    PlayInstanceSound();
    onPress.Invoke();
    _isPressed = true;
    if (_isEnter) SetScaleAcitve();
}

void CustomUIButton::OnPointerUp(const PointerEvent& /*event*/) {
    if (!Interactouble) return;
    onRelease.Invoke();
    if (_isEnter && _isPressed) SetScaleInActive(Bind(&CustomUIButton::OnComplete));
    _isPressed = false;
}

void CustomUIButton::OnComplete() {
    if (once && std::exchange(_playedOnce, true)) return;
    onComplete.Invoke();
}

void CustomUIButton::SetScaleInActive(const Action& endCallback) {
    // Called before the animation, so the button's job does not wait for the picture to grow back.
    endCallback();
    AnimateSize(inactiveSize);
}

void CustomUIButton::AnimateSize(float factor) {
    _sizeTween.Kill();
    RectTransform* rect = RectOf(scaleTarget);
    if (!isBasedScale) {
        _sizeTween = Tweens::Field(rect, rect->sizeDelta, _originTargetSize * factor, kScalingDuration);
        return;
    }
    // The picture scales about its centre; its own pivot returns when the tween completes.
    rect->pivot = Vec2(0.5f);
    _sizeTween = Tweens::Scale(rect->GetNode(), _originTargetScale * factor, kScalingDuration)
                     .OnComplete(rect->Bind([rect, pivot = _originTargetPivot] { rect->pivot = pivot; }));
}

void CustomUIButton::PlayInstanceSound() {
    const AudioClipPtr clip = AudioClip::Load("PopupResources/Sound/DefaultButton");
    if (!clip) return;
    // The click has a node of its own, so it is not cut off when its button is hidden. The node
    // goes one second after the clip's end.
    Node* speaker = Node::Create("CustomUI Button Instance SoundSource");
    audioSource = speaker->Add<AudioSource>();
    audioSource->SetClip(clip);
    audioSource->Play();
    Tweens::Delay(clip->Length() + 1, speaker->Bind(&Node::Destroy));
}

}  // namespace Vorla::Module::Core
