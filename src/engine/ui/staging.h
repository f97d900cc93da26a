#pragma once

#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

/// Shorthands that build an interface. Each makes one node, with its parts, as the last child of `parent`.
namespace Engine {

namespace Anchor {
constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

/// Where a rectangle goes in its parent's, in design pixels. A picture that is given no size keeps its own.
struct Place {
    Vec2 anchorMin = Anchor::kCenter;
    Vec2 anchorMax = Anchor::kCenter;
    Vec2 pivot = Anchor::kCenter;
    Vec2 position{0};
    Vec2 size{0};

    /// Its centre at `position` from the parent's centre, or from another anchor.
    static Place Centered(Vec2 position, Vec2 size = Vec2(0)) {
        return Around(Anchor::kCenter, position, size);
    }
    static Place Around(Vec2 anchor, Vec2 position, Vec2 size = Vec2(0)) {
        return {anchor, anchor, Anchor::kCenter, position, size};
    }
    /// Its own corner or edge at `position` from the same corner or edge of the parent.
    static Place At(Vec2 anchor, Vec2 position = Vec2(0), Vec2 size = Vec2(0)) {
        return {anchor, anchor, anchor, position, size};
    }
    /// All of the parent, less a margin on each side.
    static Place Filling(Vec2 margin = Vec2(0)) {
        return {Vec2(0), Vec2(1), Anchor::kCenter, Vec2(0), -2.f * margin};
    }
};

/// In front of a scene's sprites, and behind the screen effects and the dialogs.
constexpr int kInterfaceOrder = 10000;
constexpr Color kTextColor = Color::Hex(0x482a14);

/// A canvas on which 1280 x 720 always fits: as a new node of the scene, or on a template's root.
Canvas* AddCanvas(std::string name = "Canvas", int order = kInterfaceOrder);
Canvas* MakeCanvas(Node* node, int order);

/// A bare rectangle: as a new node, or on a template's root.
RectTransform* AddRect(Node* parent, std::string name, const Place& place = {});
RectTransform* MakeRect(Node* node, const Place& place);

/// Named after the end of the picture's name.
Image* AddImage(Node* parent, std::string_view picture, const Place& place = {});
/// Plain colour that catches the pointer: a backdrop, or a blocker when it is clear.
Image* AddCover(Node* parent, std::string name, Color color = Color::Clear(),
                const Place& place = Place::Filling());

/// In a place with a size the text shrinks to fit; in one without, it sizes its rectangle.
Text* AddText(Node* parent, std::string name, std::string text, float size, const Place& place = {});

LayoutGroup* AddRow(Node* parent, std::string name, float spacing, const Place& place = {});
LayoutGroup* AddColumn(Node* parent, std::string name, float spacing, const Place& place = {});

/// The picture is the button's `targetGraphic`, an `Image` on the button's own node.
Button* AddButton(Node* parent, std::string name, std::string_view picture, const Place& place = {});
Toggle* AddToggle(Node* parent, std::string name, std::string_view box, std::string_view mark,
                  const Place& place = {});

/// Shows a value and takes no touches. The fill lies `inset` inside the track, the image on the bar's node.
Slider* AddBar(Node* parent, std::string name, std::string_view track, std::string_view fill,
               const Place& place, float inset = 0);

/// Clipped and vertical, with an empty `content` at its top centre.
ScrollView* AddScrollView(Node* parent, std::string name, const Place& place);

/// Its list is made by `SetOptions`, from the same picture, and lies over whatever comes before it in the
/// tree.
Dropdown* AddDropdown(Node* parent, std::string name, std::string_view picture,
                      std::vector<std::string> options, float textSize, const Place& place);

InputField* AddInputField(Node* parent, std::string name, std::string_view background, float textSize,
                          const Place& place);

}  // namespace Engine
