/*
 * Keeps the chosen index within the options and mirrors it in the caption. SetOptions builds the
 * list of buttons afresh, and a click on one comes back through SetValue and Hide, so a choice
 * from the list and one from code take the same path. The active flag of the list node is the open
 * state; no other flag is kept.
 */
#include "engine/ui/dropdown.h"

#include "engine/ui/staging.h"

namespace Engine {

void Dropdown::Awake() {
    if (list) list->SetActive(false);
}

void Dropdown::OnDisable() {
    Control::OnDisable();
    Hide();
}

void Dropdown::SetValue(int value) {
    // Choosing the current option again raises no event, so a listener that sets the value it was
    // just given does not loop.
    if (value == _value || value < 0 || value >= static_cast<int>(_options.size())) return;
    _value = value;
    ShowCaption();
    onValueChanged.Invoke(value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    if (value < 0 || value >= static_cast<int>(_options.size())) return;
    _value = value;
    ShowCaption();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // An index past the new end falls to the last option: 4 becomes 2 when there are three
    // options, and 0 when there are none. No event is raised for this.
    _value = std::clamp(_value, 0, std::max(static_cast<int>(_options.size()) - 1, 0));
    ShowCaption();
    if (list) list->Destroy();

    // Each option looks like the drop-down itself, in a column that hangs from its foot.
    const Vec2 size = RectOf(this)->Size();
    const auto* picture = dynamic_cast<const Image*>(targetGraphic.Get());
    const float textSize = captionText ? captionText->style.size : size.y / 2;
    RectTransform* column = AddRect(GetNode(), "List",
                                    {Anchor::kBottom,
                                     Anchor::kBottom,
                                     Anchor::kTop,
                                     Vec2(0),
                                     {size.x, size.y * static_cast<float>(_options.size())}});
    for (int i = 0; i < static_cast<int>(_options.size()); ++i) {
        Image* face = AddCover(column->GetNode(), "Option" + std::to_string(i), Color::White(),
                               Place::At(Anchor::kTop, {0, -size.y * static_cast<float>(i)}, size));
        if (picture) face->sprite = picture->sprite;
        auto* option = face->GetNode()->Add<Button>();
        option->targetGraphic = face;
        AddText(option->GetNode(), "Label", _options[i], textSize, Place::Filling({12, 4}));
        option->onClick.Add(Bind([this, i] {
            SetValue(i);
            Hide();
        }));
    }
    list = column->GetNode();
    list->SetActive(false);
}

void Dropdown::Show() {
    if (list && interactable) list->SetActive(true);
}

void Dropdown::Hide() {
    if (list) list->SetActive(false);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
    // The dispatcher delivers clicks without asking IsInteractable, so the check has to be made
    // here.
    if (!interactable) return;
    IsOpen() ? Hide() : Show();
}

void Dropdown::ShowCaption() {
    if (!captionText) return;
    // With no options _value is 0, which equals the size, so the caption goes blank.
    captionText->SetText(_value < static_cast<int>(_options.size()) ? _options[_value] : "");
}

}  // namespace Engine
