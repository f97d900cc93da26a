#pragma once

#include "engine/core/event.h"
#include "engine/input/input.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace Engine {

/// Text of several lines to type in. A press on it gives it the keyboard; a press elsewhere takes that away.
class InputField : public Control {
public:
    /// Hangs from the top of a clipping parent, and scrolls in it to keep the caret in sight.
    Ref<Text> textComponent;
    /// Shown while the field is empty.
    Ref<Text> placeholder;
    /// A child of the text.
    Ref<Graphic> caret;
    /// In 16-bit units; 0 for no limit.
    int characterLimit = 0;
    /// A listener may call `SetText` to undo the change.
    Event<const std::string&> onValueChanged;

    const std::string& GetText() const { return _text; }
    void SetText(const std::string& text);

    void SetFocused(bool focused);

    void OnPointerDown(const PointerEvent& event) override;

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Type(std::string_view typed);
    void Edit(Input::EditKey key);
    void Replace(int begin, int end, std::string_view with);
    void ShowCaret(int index);

    std::string _text;
    /// The byte that the caret stands before.
    int _caretIndex = 0;
    bool _focused = false;
    double _lastEditTime = 0;
};

}  // namespace Engine
