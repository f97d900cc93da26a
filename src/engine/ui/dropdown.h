#pragma once

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace Engine {

/// Shows the chosen one of a list of options. A click opens the list beneath it, a click on an option chooses
/// that and closes the list, and a click on the drop-down itself closes it again.
class Dropdown : public Control {
public:
    /// Shows the chosen option's text.
    Ref<Text> captionText;
    /// Shown while open: child i is option i, a `Button`.
    Ref<Node> list;
    /// Raised when the choice changes, with the new index.
    Event<int> onValueChanged;

    int Value() const { return _value; }
    /// Raises `onValueChanged` when this changes the choice. An index outside the options is ignored.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);

    bool IsOpen() const { return list && list->ActiveSelf(); }
    void Show();
    void Hide();

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void ShowCaption();

    std::vector<std::string> _options;
    int _value = 0;
};

}  // namespace Engine
