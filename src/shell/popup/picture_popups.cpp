/*
 * Sizes the picture dialogs and runs the choice among pictures. SetSprite fits the picture, and
 * FrameThePicture reads that size back to place the button and stretch the panel.
 */
#include "shell/popup/picture_popups.h"

namespace Vorla::Module::Popup {
namespace {

constexpr Vec2 kLargestPicture{1040, 430};
constexpr float kFrameWidth = 40;
constexpr float kButtonOverlap = 20;
constexpr float kHeadingGap = 14;
constexpr float kNarrowestHeading = 320;

}  // namespace

void PicturePopup::SetSprite(const Sprite& sprite) {
    if (!sprite) return;
    pictureImage->sprite = sprite;
    const Vec2 size = sprite.Size() * kPixelsPerUnit;
    // The cap of 1 keeps small pictures from growing. A picture of 2080 by 430 gives 0.5 and 1,
    // and the smaller factor makes it 1040 by 215.
    const Vec2 fit = glm::min(kLargestPicture / size, 1.f);
    RectOf(pictureImage)->sizeDelta = size * std::min(fit.x, fit.y);
}

void PicturePopup::FrameThePicture(float headingHeight) {
    const Vec2 picture = RectOf(pictureImage)->Size();
    RectTransform* button = FitButton();
    button->anchoredPosition.y = -(button->Height() / 2 + picture.y / 2 - kButtonOverlap);

    RectTransform* panel = RectOf(backgroundImage);
    const float width = std::max({picture.x, button->Width(), kNarrowestHeading});
    panel->sizeDelta = Vec2(width, picture.y + headingHeight) + 2 * kFrameWidth;
    // The panel has grown by the heading's height; moving it up by half of that puts all the new
    // room above the picture.
    panel->anchoredPosition.y = headingHeight / 2;
}

void Advertisement::ResetPadding() {
    RectTransform* title = RectOf(titleText);
    title->anchoredPosition.y = -kFrameWidth;
    titleText->maxSize.x = std::max(RectOf(pictureImage)->Width(), kNarrowestHeading) - kFrameWidth;
    // A title without height gets no gap either.
    FrameThePicture(title->Height() > 0 ? title->Height() + kHeadingGap : 0);
}

void Image4Button::Start() {
    PanelPopup::Start();
    for (int i = 0; i < std::ssize(imageButtons); ++i) {
        imageButtons[i].button->onClick.Add(Bind([this, i] { OnClickImageButton(i); }));
    }
}

void Image4Button::OnClickImageButton(int index) {
    for (int i = 0; i < std::ssize(imageButtons); ++i) {
        // Marks the tapped picture and clears the others, so a new choice replaces the last.
        imageButtons[i].dim->GetNode()->SetActive(i == index);
        imageButtons[i].check->GetNode()->SetActive(i == index);
    }
    onClickButton.Invoke(index);
}

}  // namespace Vorla::Module::Popup
