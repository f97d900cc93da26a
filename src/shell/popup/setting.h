#pragma once

#include "shell/popup/panel_popup.h"

namespace Vorla::Module::Popup {

/// The settings: button 2 rates the app, 3 shows the privacy policy, 4 the ad network's consent settings.
class Setting : public PanelPopup {
public:
    Ref<Image> likeImage, privacyImage, gdprSettingImage;
    Ref<Text> likeText, privacyText, gdprSettingText;
    Ref<CustomUIButton> likeButton, privacyButton, gdprSettingButton;
    Ref<Node> GdprSettingButtonRoot;
    Ref<RectTransform> buttonsRectTr;

    void SetButton2Text(const std::string& contents) override { likeText->SetText(contents); }
    void SetButton3Text(const std::string& contents) override { privacyText->SetText(contents); }
    void SetButton4Text(const std::string& contents) override { gdprSettingText->SetText(contents); }
    void AddListenerButton2(const PopupCallback& callback) override { Listen(likeButton, callback); }
    void AddListenerButton3(const PopupCallback& callback) override { Listen(privacyButton, callback); }
    void AddListenerButton4(const PopupCallback& callback) override { Listen(gdprSettingButton, callback); }
    void SetLikeSprite(const Sprite& sprite) { likeImage->sprite = sprite; }
    void SetPriavcySprite(const Sprite& sprite) { privacyImage->sprite = sprite; }
    void GdprSettingButtonSetActive(bool active) { GdprSettingButtonRoot->SetActive(active); }

    void ResetPadding() override {
        RectOf(backgroundImage)->sizeDelta =
            buttonsRectTr->Size() + Vec2(2 * Margin::kNarrowSide, kAbove + Margin::kBottom);
        buttonsRectTr->anchoredPosition.y = -kAbove;
        for (const auto& [image, text] :
             {std::pair{likeImage, likeText}, std::pair{privacyImage, privacyText},
              std::pair{gdprSettingImage, gdprSettingText}}) {
            PlaceIcon(image, text);
        }
    }

    /// How far a button's icon stands in from the end where its label begins, and how far the label is moved
    /// away from it.
    static constexpr float kIconInset = 66;
    static constexpr float kLabelShift = 30;

private:
    /// Below the header's picture, which hangs over the panel's top.
    static constexpr float kAbove = 104;

    /// The icon goes before the label in reading order: on the right of a label that reads from the right.
    static void PlaceIcon(Image* image, Text* text) {
        const bool fromTheRight = text->Layout().IsRightToLeft();
        RectTransform* icon = RectOf(image);
        icon->anchorMin.x = icon->anchorMax.x = fromTheRight ? 1.f : 0.f;
        icon->anchoredPosition.x = fromTheRight ? -kIconInset : kIconInset;
        RectOf(text)->anchoredPosition.x = fromTheRight ? -kLabelShift : kLabelShift;
    }
};

}  // namespace Vorla::Module::Popup
