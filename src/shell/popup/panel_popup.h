#pragma once

#include "engine/ui/text.h"
#include "shell/popup/popup_base.h"

namespace Vorla::Module::Popup {

/// Round and between the things on a panel, in design pixels.
namespace Margin {
constexpr float kTop = 67;
constexpr float kSide = 130;
constexpr float kNarrowSide = 46;
constexpr float kGap = 42;
constexpr float kBottom = 53;
constexpr float kButtonSide = 80;
}  // namespace Margin

/// A dialog on a panel with an exit button, which keeps the panel fitted round its content.
class PanelPopup : public PopupBase {
public:
    Ref<Image> backgroundImage;

    void SetExitButton(const PopupCallback& callback) override { Listen(exitButton, callback); }

protected:
    void Start() override;
    void Update() override {
        if (isUpdateRefresh) ResetPadding();
    }

    void Listen(CustomUIButton* button, const PopupCallback& callback) {
        button->onComplete.Add(Bind([this, callback] { callback(this); }));
    }
};

/// A dialog with one action button. The button's listeners decide whether the dialog closes.
class OneButtonPopup : public PanelPopup {
public:
    Ref<Text> confirmText;
    Ref<CustomUIButton> confirmButton;

    void SetButton1Text(const std::string& contents) override { confirmText->SetText(contents); }
    void AddListenerButton1(const PopupCallback& callback) override { Listen(confirmButton, callback); }

protected:
    /// Makes the button as wide as its label needs, and returns its rectangle.
    RectTransform* FitButton();
    /// Makes the panel that wide, with `contentHeight` between its top margin and the button at its foot.
    void FitPanel(float width, float contentHeight);
};

}  // namespace Vorla::Module::Popup
