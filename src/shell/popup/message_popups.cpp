/*
 * Lays out the message dialogs from the top down: each ResetPadding places its parts, adds up
 * their height and leaves the button and the panel's size to FitPanel.
 */
#include "shell/popup/message_popups.h"

namespace Vorla::Module::Popup {

void SimpleOneButton::ResetPadding() {
    RectTransform* title = RectOf(titleText);
    title->anchoredPosition.y = -Margin::kTop;
    FitPanel(title->Width() + 2 * Margin::kSide, title->Height());
}

void Exception::SetSprite(const Sprite& sprite) {
    titleImage->sprite = sprite;
    // StackIconAndTitle measures this size to place the title.
    titleImage->SetNativeSize();
}

float Exception::StackIconAndTitle() {
    const float titleDepth = RectOf(titleImage)->Height() + Margin::kGap;
    RectOf(titleImage)->anchoredPosition.y = -Margin::kTop;
    RectOf(titleText)->anchoredPosition.y = -Margin::kTop - titleDepth;
    // Leaves out the top margin, which FitPanel adds. An icon 100 high and a title 40 high give
    // 100 + 42 + 40 = 182.
    return titleDepth + RectOf(titleText)->Height();
}

void Exception::ResetPadding() {
    FitPanel(RectOf(titleText)->Width() + 2 * Margin::kSide, StackIconAndTitle());
}

void Home::ResetPadding() {
    RectTransform* subTitle = RectOf(subTitleText);
    const float subTitleDepth = StackIconAndTitle() + textInterval;
    subTitle->anchoredPosition.y = -Margin::kTop - subTitleDepth;
    FitPanel(
        std::max(RectOf(titleText)->Width() + 2 * Margin::kSide, subTitle->Width() + 2 * Margin::kNarrowSide),
        subTitleDepth + subTitle->Height());
}

}  // namespace Vorla::Module::Popup
