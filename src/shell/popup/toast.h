#pragma once

#include "engine/prelude.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/popup/define.h"

namespace Vorla::Module::Popup {

/// A short message at the foot of the screen, which fades and removes itself.
/// In order: `PopupManager::CreateToast`, any setters, `Build`, `Show`.
class Toast : public Component {
public:
    Toast* SetBackgroundColor(Color color);
    Toast* SetTextColor(Color color);
    Toast* SetFontSize(int size);
    Toast* SetDuration(float seconds);
    Toast* SetFadeOutDuration(float seconds);

    void Build();
    void Show(const std::string& message, Action endCallback = {});
    void Show(const std::string& message, float duration, Action endCallback = {});
    /// Waits for `duration`, fades, calls `action` and goes.
    void FadeOut(float duration, Action action = {});

protected:
    void Awake() override;

private:
    Routine CFadeOut(float duration, Action action);

    Ref<Image> _background;
    Ref<Text> _msgText;
    float _showDuration = Define::TOAST_DURATION;
    float _fadeOutDuration = Define::TOAST_FADEOUT_DURATION;
    bool _isInit = false;
};

}  // namespace Vorla::Module::Popup
