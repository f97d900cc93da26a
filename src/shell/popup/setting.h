#pragma once

#include "shell/popup/panel_popup.h"

namespace Vorla::Module::Popup {

/// The settings: button 2 rates the app, 3 shows the privacy policy, 4 the ad network's consent settings.
class Setting : public PanelPopup {
public:
    Ref<Image> likeImage, privacyImage;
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
            buttonsRectTr->Size() + Vec2(2 * Margin::kNarrowSide, kAbove + kBelow);
        buttonsRectTr->anchoredPosition.y = -kAbove;
    }

private:
    static constexpr float kAbove = 104;
    static constexpr float kBelow = 88;
};

}  // namespace Vorla::Module::Popup
