#include "shell/popup/panel_popup.h"

namespace Vorla::Module::Popup {

void PanelPopup::Start() {
    PopupBase::Start();
    // The texts are set by now; measuring them at once gives the panel its size in the very first frame.
    RebuildLayout(GetNode());
    ResetPadding();
}

RectTransform* OneButtonPopup::FitButton() {
    RectTransform* button = RectOf(confirmButton);
    button->sizeDelta.x = RectOf(confirmText)->Width() + 2 * Margin::kButtonSide;
    return button;
}

void OneButtonPopup::FitPanel(float width, float contentHeight) {
    RectTransform* button = FitButton();
    const float height = Margin::kTop + contentHeight + Margin::kGap + button->Height() + Margin::kBottom;
    RectOf(backgroundImage)->sizeDelta = {std::max(width, button->Width() + 2 * Margin::kNarrowSide), height};
    button->anchoredPosition.y = -(height / 2 - button->Height() / 2 - Margin::kBottom);
}

}  // namespace Vorla::Module::Popup
