#pragma once

#include "shell/popup/panel_popup.h"

namespace Vorla::Module::Popup {

/// A message and a button: notices, the forced update, the question whether to quit.
class SimpleOneButton : public OneButtonPopup {
public:
    Ref<Text> titleText;

    void SetTitleText(const std::string& contents) override { titleText->SetText(contents); }
    void ResetPadding() override;
};

/// An error, under an icon.
class Exception : public SimpleOneButton {
public:
    Ref<Image> titleImage;

    void SetSprite(const Sprite& sprite) override;
    void ResetPadding() override;

protected:
    /// Sets the icon and the title one under the other, and returns their height.
    float StackIconAndTitle();
};

/// An icon, a title and a line under it.
class Home : public Exception {
public:
    Ref<Text> subTitleText;
    float textInterval = 12;

    void SetSubTitleText(const std::string& contents) override { subTitleText->SetText(contents); }
    void ResetPadding() override;
};

/// The request for consent. Its subtitle is rich text, whose links open the terms and the policy.
class PrivacyPolicy : public OneButtonPopup {
public:
    Ref<Text> titleText;
    Ref<Text> subTitleText;

    void SetTitleText(const std::string& contents) override { titleText->SetText(contents); }
    void SetSubTitleText(const std::string& contents) override { subTitleText->SetText(contents); }
};

}  // namespace Vorla::Module::Popup
