/*
 * Builds interface pieces by stacking helpers: a node gets its rectangle first, then its graphic,
 * and then the control that uses that graphic. `MakeRect` turns a `Place` into a rectangle, and
 * the other builders reach it through `AddRect`. `HasSize` settles what a place without a size
 * means, for pictures and for text. The composite builders then add child nodes and hand them to
 * the control, which moves, shows or fills them later.
 */
#include "engine/ui/staging.h"

namespace Engine {
namespace {

constexpr Vec2 kFieldMargin{22, 14};
constexpr float kCaretWidth = 2;
constexpr Color kPlaceholderColor = Color::Hex(0x9c8c7e);

// Anchors that differ count as a size, since they stretch with the parent. Without that test
// `Place::Filling()`, whose size is zero, would be reset to the picture's own size.
bool HasSize(const Place& place) {
    return place.size != Vec2(0) || place.anchorMin != place.anchorMax;
}

Image* AddNamedImage(Node* parent, std::string name, std::string_view picture, const Place& place) {
    auto* image = AddRect(parent, std::move(name), place)->GetNode()->Add<Image>(Sprite::Find(picture));
    if (!HasSize(place)) image->SetNativeSize();
    return image;
}

template <class T>
T* AddControl(Node* parent, std::string name, std::string_view picture, const Place& place) {
    Image* image = AddNamedImage(parent, std::move(name), picture, place);
    // The control reacts to the pointer through this picture, which shares its node.
    image->raycastTarget = true;
    T* control = image->GetNode()->Add<T>();
    control->targetGraphic = image;
    return control;
}

/// As wide as `window`, and growing down from its top.
Text* AddFlowingText(Node* window, std::string name, float size) {
    Text* text =
        AddText(window, std::move(name), "", size, {Anchor::kTopLeft, Anchor::kTopRight, Anchor::kTop});
    // Between two anchors this is added to the parent's width: a window of 400 gives a text of
    // 396, with one caret's width free on each side before the window's clip cuts.
    RectOf(text)->sizeDelta.x = -2 * kCaretWidth;
    // `AddText` has chosen `Shrink`, because the anchors differ. `Height` lets long text wrap and
    // lengthen the rectangle at full size instead.
    text->fit = Text::Fit::Height;
    // This replaces the whole style, so the size that `AddText` set has to be given again.
    text->style = {"nubariRegular", size, TextAlign::Start};
    return text;
}

}  // namespace

Canvas* AddCanvas(std::string name, int order) {
    return MakeCanvas(Node::Create(std::move(name)), order);
}

Canvas* MakeCanvas(Node* node, int order) {
    node->Add<RectTransform>();
    node->Add<CanvasScaler>();
    auto* canvas = node->Add<Canvas>();
    canvas->sortingOrder = order;
    // Comes last, so that it finds all three components and the sorting order in place.
    canvas->Refresh();
    return canvas;
}

RectTransform* AddRect(Node* parent, std::string name, const Place& place) {
    return MakeRect(Node::Create(std::move(name), parent), place);
}

RectTransform* MakeRect(Node* node, const Place& place) {
    auto* rect = node->Add<RectTransform>();
    rect->anchorMin = place.anchorMin;
    rect->anchorMax = place.anchorMax;
    rect->pivot = place.pivot;
    rect->anchoredPosition = place.position;
    rect->sizeDelta = place.size;
    // Comes after all five fields, so that it works from the complete place.
    rect->Apply();
    return rect;
}

Image* AddImage(Node* parent, std::string_view picture, const Place& place) {
    // The part after the last slash: "ui/box" gives "box". Without a slash, `rfind` returns
    // `npos`, and adding 1 wraps to 0, which keeps the whole name.
    return AddNamedImage(parent, std::string(picture.substr(picture.rfind('/') + 1)), picture, place);
}

Image* AddCover(Node* parent, std::string name, Color color, const Place& place) {
    auto* cover = AddRect(parent, std::move(name), place)->GetNode()->Add<Image>();
    cover->color = color;
    cover->raycastTarget = true;
    return cover;
}

Text* AddText(Node* parent, std::string name, std::string text, float size, const Place& place) {
    auto* label = AddRect(parent, std::move(name), place)->GetNode()->Add<Text>();
    label->SetText(std::move(text));
    label->style.size = size;
    label->color = kTextColor;
    label->fit = HasSize(place) ? Text::Fit::Shrink : Text::Fit::Size;
    return label;
}

LayoutGroup* AddRow(Node* parent, std::string name, float spacing, const Place& place) {
    LayoutGroup* row = AddColumn(parent, std::move(name), spacing, place);
    row->columns = LayoutGroup::kOneRow;
    return row;
}

LayoutGroup* AddColumn(Node* parent, std::string name, float spacing, const Place& place) {
    auto* column = AddRect(parent, std::move(name), place)->GetNode()->Add<LayoutGroup>();
    // Both axes get the same gap, so `AddRow` can reuse this and change only `columns`.
    column->spacing = Vec2(spacing);
    return column;
}

Button* AddButton(Node* parent, std::string name, std::string_view picture, const Place& place) {
    return AddControl<Button>(parent, std::move(name), picture, place);
}

Toggle* AddToggle(Node* parent, std::string name, std::string_view box, std::string_view mark,
                  const Place& place) {
    auto* toggle = AddControl<Toggle>(parent, std::move(name), box, place);
    // The mark is a child centred on the box at its own size. `Toggle::Arrange` enables it only
    // while the toggle is on.
    toggle->graphic = AddImage(toggle->GetNode(), mark);
    return toggle;
}

Slider* AddBar(Node* parent, std::string name, std::string_view track, std::string_view fill,
               const Place& place, float inset) {
    Node* node = AddNamedImage(parent, std::move(name), track, place)->GetNode();
    // The slider sets the fill's anchors as fractions of its parent, so the inset needs a
    // rectangle of its own. A track of 300 with an inset of 5 leaves an area of 290, and half the
    // value fills 145 of it.
    Node* area = AddRect(node, "Area", Place::Filling(Vec2(inset)))->GetNode();
    auto* slider = node->Add<Slider>();
    // Makes `OnDrag` return at once and `TakesDrag` refuse; `SetValue` still works from code.
    slider->interactable = false;
    slider->fillRect = RectOf(AddImage(area, fill, Place::Filling()));
    return slider;
}

Dropdown* AddDropdown(Node* parent, std::string name, std::string_view picture,
                      std::vector<std::string> options, float textSize, const Place& place) {
    auto* dropdown = AddControl<Dropdown>(parent, std::move(name), picture, place);
    dropdown->captionText = AddText(dropdown->GetNode(), "Caption", "", textSize, Place::Filling({12, 4}));
    // The caption and the picture must be set by now, as the list is made from that picture.
    dropdown->SetOptions(std::move(options));
    return dropdown;
}

ScrollView* AddScrollView(Node* parent, std::string name, const Place& place) {
    // The clear cover catches the pointer where the content leaves gaps, so a drag can begin there
    // too.
    Node* node = AddCover(parent, std::move(name), Color::Clear(), place)->GetNode();
    node->Add<RectClip>();
    auto* view = node->Add<ScrollView>();
    view->content = AddRect(node, "Content", Place::At(Anchor::kTop));
    return view;
}

InputField* AddInputField(Node* parent, std::string name, std::string_view background, float textSize,
                          const Place& place) {
    auto* field = AddControl<InputField>(parent, std::move(name), background, place);
    // A field of 400 x 100 gets a window of 356 x 72. The clip goes on the window, so text is cut
    // at the margin and not at the picture's edge.
    Node* window = AddRect(field->GetNode(), "Window", Place::Filling(kFieldMargin))->GetNode();
    window->Add<RectClip>();
    field->placeholder = AddFlowingText(window, "Placeholder", textSize);
    field->placeholder->color = kPlaceholderColor;
    field->textComponent = AddFlowingText(window, "Text", textSize);
    // As a child of the text, the caret shares its space and moves along with it.
    field->caret = AddCover(field->textComponent->GetNode(), "Caret", kTextColor,
                            Place::At(Anchor::kTop, Vec2(0), {kCaretWidth, 0}));
    return field;
}

}  // namespace Engine
