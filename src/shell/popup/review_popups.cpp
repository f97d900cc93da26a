/*
 * Runs the star rating and the written review. Stars are painted on press and reported on release.
 * The review text is watched in two ways: a change of value is checked for too many lines, and
 * each Update derives the counter and the send button's state from it. Both ResetPadding methods
 * measure the title, so they belong after its text is set.
 */
#include "shell/popup/review_popups.h"

#include "engine/text/unicode.h"

namespace Vorla::Module::Popup {
namespace {

constexpr float kBelowStars = 68;
constexpr float kAboveField = 20;
constexpr float kBesideField = 60;

}  // namespace

void ReviewStar::Awake() {
    PanelPopup::Awake();
    // The buttons have to be in `startButtons` before Awake runs; one added later gets no
    // listeners.
    for (int i = 0; i < std::ssize(startButtons); ++i) {
        startButtons[i]->activeSize = 1;
        startButtons[i]->onPress.Add(Bind([this, i] {
            _curSelectedStarIndex = i;
            UpdateStarImage(i);
        }));
        startButtons[i]->onRelease.Add(Bind([this] { onClickStar.Invoke(_curSelectedStarIndex); }));
    }
}

// For 1, stars 0 and 1 are coloured and the rest empty; kNoStar, being -1, empties all.
void ReviewStar::UpdateStarImage(int endIndex) {
    for (int i = 0; i < std::ssize(startButtons); ++i) {
        startButtons[i]->scaleTarget->sprite = i <= endIndex ? _colorStarSprite : _emptyStarSprite;
    }
}

void ReviewStar::SetEmptyStarSpirte(const Sprite& sprite) {
    _emptyStarSprite = sprite;
    _curSelectedStarIndex = kNoStar;
    UpdateStarImage(kNoStar);
}

void ReviewStar::ResetPadding() {
    RectTransform* title = RectOf(titleText);
    const float rowDepth = Margin::kTop + title->Height() + Margin::kGap;
    title->anchoredPosition.y = -Margin::kTop;
    starsRectTr->anchoredPosition.y = -rowDepth;
    RectOf(backgroundImage)->sizeDelta =
        starsRectTr->Size() + Vec2(2 * Margin::kSide, rowDepth + kBelowStars);
}

void ReviewInput::Awake() {
    OneButtonPopup::Awake();
    contentsInput->onValueChanged.Add(Bind(&ReviewInput::OnInputTextChanged));
}

void ReviewInput::Start() {
    OneButtonPopup::Start();
    SetTouchableSendButton(false);
    contentsInput->SetFocused(true);
}

void ReviewInput::Update() {
    OneButtonPopup::Update();
    const std::string& typed = contentsInput->GetText();
    // Counted in UTF-16 units, so a character outside the basic plane, as many emoji are, adds 2.
    textLimitText->SetText(fmt::format("{}/{}", Utf16Length(typed), LIMITED_INPUT_TEXT_LEN));
    SetTouchableSendButton(!IsBlank(typed));
}

void ReviewInput::SetTouchableSendButton(bool enable) {
    confirmButton->Interactouble = enable;
    confirmText->color = enable ? Define::ACTIVE_TEXT_COLOR : Define::INACTIVE_TEXT_COLOR;
    buttonImage->sprite = enable ? activeButtonSprite : inactiveButtonSprite;
}

void ReviewInput::OnInputTextChanged(const std::string& value) {
    // Four line breaks, which make five lines, are kept. A value with a fifth is refused whole and
    // the last accepted text is put back.
    if (std::ranges::count(value, '\n') >= FORCE_NEWLINE_LIMIT) {
        contentsInput->SetText(_prevInputFieldValue);
    } else {
        _prevInputFieldValue = value;
    }
}

void ReviewInput::AddListenerButton1(const PopupCallback& callback) {
    Listen(confirmButton, Bind([this, callback] {
               // Stored first, because the callback may read it and may close the popup.
               inputedText = contentsInput->GetText();
               callback(this);
           }));
}

void ReviewInput::ResetPadding() {
    RectTransform* title = RectOf(titleText);
    RectTransform* field = RectOf(contentsInput);
    title->anchoredPosition.y = -Margin::kTop;
    field->anchoredPosition.y = -Margin::kTop - title->Height() - kAboveField;
    // With the template's field of 760, the panel's width is asked for as 880.
    FitPanel(field->Width() + 2 * kBesideField, title->Height() + field->Height());
}

}  // namespace Vorla::Module::Popup
