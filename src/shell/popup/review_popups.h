#pragma once

#include "engine/ui/input_field.h"
#include "shell/popup/panel_popup.h"

namespace Vorla::Module::Popup {

/// A row of stars that fill up to the one pressed. The listeners decide what follows.
class ReviewStar : public PanelPopup {
public:
    static constexpr int kNoStar = -1;

    /// From the left; the first means one star.
    std::vector<Ref<CustomUIButton>> startButtons;
    Ref<Text> titleText;
    Ref<RectTransform> starsRectTr;
    /// On release, with the index of the star that was pressed.
    Event<int> onClickStar;

    int CurSelectedStarIndex() const { return _curSelectedStarIndex; }
    void UpdateStarImage(int endIndex);
    void SetColorStarSprite(const Sprite& sprite) { _colorStarSprite = sprite; }
    /// Also clears the choice.
    void SetEmptyStarSpirte(const Sprite& sprite);
    void AddListenerStar(Callback<int> callback) { onClickStar.Add(std::move(callback)); }

    void SetTitleText(const std::string& contents) override { titleText->SetText(contents); }
    void ResetPadding() override;

protected:
    void Awake() override;

private:
    Sprite _colorStarSprite;
    Sprite _emptyStarSprite;
    int _curSelectedStarIndex = kNoStar;
};

/// A few lines to write, and a send button that works while they hold more than white space.
class ReviewInput : public OneButtonPopup {
public:
    static constexpr int LIMITED_INPUT_TEXT_LEN = 200;
    static constexpr int FORCE_NEWLINE_LIMIT = 5;

    Ref<Image> buttonImage;
    Ref<Text> titleText, textLimitText, placeholderText;
    Sprite activeButtonSprite, inactiveButtonSprite;
    Ref<InputField> contentsInput;

    void SetTouchableSendButton(bool enable);
    void OnInputTextChanged(const std::string& value);
    void SetPlaceholderText(const std::string& contents) { placeholderText->SetText(contents); }

    void SetTitleText(const std::string& contents) override { titleText->SetText(contents); }
    /// The listener finds the text in `inputedText`.
    void AddListenerButton1(const PopupCallback& callback) override;
    void ResetPadding() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::string _prevInputFieldValue;
};

}  // namespace Vorla::Module::Popup
