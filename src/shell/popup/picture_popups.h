#pragma once

#include "engine/ui/button.h"
#include "shell/popup/panel_popup.h"

namespace Vorla::Module::Popup {

/// A large picture with a button hanging from its lower edge.
class PicturePopup : public OneButtonPopup {
public:
    Ref<Image> pictureImage;

    /// At its own size, unless that would push the buttons off the screen. An empty one changes nothing.
    void SetSprite(const Sprite& sprite) override;
    void ResetPadding() override { FrameThePicture(0); }

protected:
    void FrameThePicture(float headingHeight);
};

/// A partner's event.
class Affiliate : public PicturePopup {};

/// Another app of the maker's, with its name over the picture.
class Advertisement : public PicturePopup {
public:
    Ref<Text> titleText;

    void SetPopUpTitle(const std::string& title) { titleText->SetText(title); }
    void ResetPadding() override;
};

struct ImageButton {
    Ref<Button> button;
    /// Both show on the chosen picture.
    Ref<Image> dim;
    Ref<Image> check;
};

/// A choice among four pictures. The listener closes it.
class Image4Button : public PanelPopup {
public:
    std::vector<ImageButton> imageButtons;
    Event<int> onClickButton;

    void OnClickImageButton(int index);

protected:
    void Start() override;
};

}  // namespace Vorla::Module::Popup
