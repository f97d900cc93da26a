/*
 * Edits UTF-8 text at a caret kept as a byte index. Update turns typed text and edit keys into
 * calls of Replace, which ends in SetText, where the text is validated, the caret moved and the
 * event raised. LateUpdate then shows the result, with any unfinished composition spliced in at
 * the caret. As the text component may therefore hold more than _text, the code that looks up a
 * caret index for a press or a key first sets the plain text again.
 */
#include "engine/ui/input_field.h"

#include "engine/core/time.h"
#include "engine/text/unicode.h"

namespace Engine {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kFarAside = 1e5f;

// UTF-8 marks every byte of a character after its first with the top bits 10.
bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

void InputField::SetText(const std::string& text) {
    std::string valid = ValidUtf8(text);
    if (valid == _text) return;
    // The caret keeps its distance from the end, which puts it back where it was when an edit is undone.
    const auto size = static_cast<int>(valid.size());
    // Typing one letter at 1 in a text of 3 bytes gives 1 + 4 - 3 = 2; undoing it gives 2 + 3 - 4
    // = 1.
    _caretIndex = std::clamp(_caretIndex + size - static_cast<int>(_text.size()), 0, size);
    // In an unrelated text the kept distance may fall inside a character, so the caret then steps
    // back to its first byte. At the very end the string's closing zero stops the loop.
    _text = valid;
    while (_caretIndex > 0 && ContinuesCharacter(_text[_caretIndex])) --_caretIndex;
    // Passes the local copy, because a listener that calls SetText changes _text while it still
    // holds the reference.
    onValueChanged.Invoke(valid);
}

void InputField::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) Input::SetTextInputWanted(focused);
    _lastEditTime = Time::UnscaledNow();
}

void InputField::OnPointerDown(const PointerEvent& event) {
    if (!interactable) return;
    SetFocused(true);
    textComponent->SetText(_text);
    const Vec2 point = textComponent->ToLayout(ScreenToLocal(textComponent->GetNode(), event.position));
    _caretIndex = textComponent->Layout().IndexAt(point);
}

void InputField::OnDisable() {
    Control::OnDisable();
    SetFocused(false);
}

void InputField::Update() {
    if (Input::PointerDown() && !ScreenRect(GetNode()).Contains(Input::PointerPosition())) SetFocused(false);
    if (!_focused) return;
    if (!Input::TypedText().empty()) Type(Input::TypedText());
    for (const Input::EditKey key : Input::EditKeys()) Edit(key);
}

void InputField::Type(std::string_view typed) {
    std::string fitting = ValidUtf8(typed);
    const int room = characterLimit - Utf16Length(_text);
    // Whole characters are dropped from the end: first the continuation bytes, then the lead byte.
    // With room for 1 unit, a character of 2 units goes entirely. If the text is already over the
    // limit, room is negative and nothing is added.
    while (characterLimit > 0 && !fitting.empty() && Utf16Length(fitting) > room) {
        while (ContinuesCharacter(fitting.back())) fitting.pop_back();
        fitting.pop_back();
    }
    Replace(_caretIndex, _caretIndex, fitting);
}

void InputField::Edit(Input::EditKey key) {
    using Input::EditKey;
    textComponent->SetText(_text);
    const TextLayout& layout = textComponent->Layout();
    const Rect at = layout.CaretAt(_caretIndex);
    const Vec2 line(0, at.Size().y);
    // In right-to-left text the right arrow steps back through the string, and End lies to the
    // left.
    const int rightwards = layout.IsRightToLeft() ? -1 : 1;
    const Vec2 lineEnd(kFarAside * static_cast<float>(rightwards), 0);
    _lastEditTime = Time::UnscaledNow();
    switch (key) {
        case EditKey::Backspace: Replace(layout.StepCaret(_caretIndex, -1), _caretIndex, ""); break;
        case EditKey::Delete: Replace(_caretIndex, layout.StepCaret(_caretIndex, 1), ""); break;
        case EditKey::Enter: Type("\n"); break;
        case EditKey::Left: _caretIndex = layout.StepCaret(_caretIndex, -rightwards); break;
        case EditKey::Right: _caretIndex = layout.StepCaret(_caretIndex, rightwards); break;
        case EditKey::Up: _caretIndex = layout.IndexAt(at.Center() - line); break;
        case EditKey::Down: _caretIndex = layout.IndexAt(at.Center() + line); break;
        case EditKey::Home: _caretIndex = layout.IndexAt(at.Center() - lineEnd); break;
        case EditKey::End: _caretIndex = layout.IndexAt(at.Center() + lineEnd); break;
    }
}

void InputField::Replace(int begin, int end, std::string_view with) {
    // What follows end stays the same, and SetText keeps the distance to the end, so the caret
    // lands just behind the new text. Deleting byte 1 of 5 sets it to 2, and 2 + 4 - 5 makes it 1.
    _caretIndex = end;
    _lastEditTime = Time::UnscaledNow();
    SetText(std::string(_text).replace(begin, end - begin, with));
}

void InputField::LateUpdate() {
    Control::LateUpdate();
    const std::string composing = _focused ? ValidUtf8(Input::Composition()) : std::string();
    textComponent->SetText(std::string(_text).insert(_caretIndex, composing));
    placeholder->SetEnabled(textComponent->GetText().empty());
    // Counting from the last edit keeps the caret lit for the first half of the period after each
    // key.
    const double blink = std::fmod(Time::UnscaledNow() - _lastEditTime, kBlinkSeconds);
    caret->SetEnabled(_focused && blink < kBlinkSeconds / 2);
    ShowCaret(_caretIndex + static_cast<int>(composing.size()));
}

void InputField::ShowCaret(int index) {
    textComponent->Arrange();
    const Rect at = textComponent->Layout().CaretAt(index);
    RectTransform* bar = RectOf(caret);
    bar->anchoredPosition = textComponent->FromLayout(at.min);
    bar->sizeDelta.y = at.Size().y;

    RectTransform* text = RectOf(textComponent);
    const float window = text->GetNode()->Parent()->Get<RectTransform>()->Height();
    // The scroll offset must lie between the caret's bottom less the window and the caret's top,
    // without passing the end of the text. For a text of 300, a window of 100 and a caret from 140
    // to 160, that is 60 to 140, so an offset of 0 becomes 60.
    const float lowest = std::min(at.min.y, std::max(text->Height() - window, 0.f));
    text->anchoredPosition.y = std::min(std::max(text->anchoredPosition.y, at.max.y - window), lowest);
}

}  // namespace Engine
