/*
 * Finds the toast's background and text, lets chained setters restyle them, and runs the display
 * as a routine. Both forms of Show end in FadeOut, which starts CFadeOut with the time to stay on
 * screen. The routine ends by destroying the node, so one toast serves one message.
 */
#include "shell/popup/toast.h"

namespace Vorla::Module::Popup {

void Toast::Awake() {
    _background = GetNode()->Get<Image>();
    _msgText = GetNode()->GetInChildren<Text>();
    SetBackgroundColor(Define::TOAST_BACKGROUND_COLOR);
    SetTextColor(Define::TOAST_TEXT_COLOR);
    SetFontSize(Define::TOAST_FONT_SIZE);
}

Toast* Toast::SetBackgroundColor(Color color) {
    if (_background) _background->color = color;
    return this;
}

Toast* Toast::SetTextColor(Color color) {
    if (_msgText) _msgText->color = color;
    return this;
}

Toast* Toast::SetFontSize(int size) {
    if (_msgText) _msgText->style.size = static_cast<float>(size);
    return this;
}

Toast* Toast::SetDuration(float seconds) {
    _showDuration = seconds;
    return this;
}

Toast* Toast::SetFadeOutDuration(float seconds) {
    _fadeOutDuration = seconds;
    return this;
}

void Toast::Build() {
    // The flag is set only when both parts were found, so after a failed Build a call to Show
    // still warns. A second Build changes nothing.
    if (!_background || !_msgText) {
        Log::Warning("Toast 생성에 실패 했습니다.");
    } else if (std::exchange(_isInit, true)) {
        Log::Warning("이미 생성되었습니다.");
    }
}

void Toast::Show(const std::string& message, Action endCallback) {
    if (!_isInit) Log::Warning("Toast를 생성후 호출하세요.");
    if (_msgText) _msgText->SetText(message);
    Log::Info("show toast");
    FadeOut(_showDuration, std::move(endCallback));
}

void Toast::Show(const std::string& message, float duration, Action endCallback) {
    // The given time replaces _showDuration, which the other overload then reads.
    SetDuration(duration)->Show(message, std::move(endCallback));
}

// A routine, not a tween: a change of scene kills every tween, and would leave the toast up for good.
void Toast::FadeOut(float duration, Action action) {
    StartRoutine(CFadeOut(duration, std::move(action)));
}

Routine Toast::CFadeOut(float duration, Action action) {
    co_await Seconds(duration);
    for (Graphic* graphic : GetNode()->GetAllInChildren<Graphic>())
        Tweens::Fade(graphic, 0, _fadeOutDuration);
    // The fades are started without being awaited, so this wait of the same length keeps the node
    // alive until they are over.
    co_await Seconds(_fadeOutDuration);
    action();
    GetNode()->Destroy();
}

}  // namespace Vorla::Module::Popup
