/*
 * Builds a button from two layers: a clear cover that takes the touches, and a picture inside it
 * that the button component animates. The corner variant only derives a name, a picture path and a
 * place, and leaves the building to the general one.
 */
#include "module/core/button_staging.h"

namespace Vorla::Module::Core {
namespace {

/// From the corner to a round button's centre.
constexpr float kCornerInset = 72;

}  // namespace

CustomUIButton* AddCustomButton(Node* parent, std::string name, std::string_view picture,
                                const Place& place) {
    const BuildScope scope;
    Image* area = AddCover(parent, std::move(name), Color::Clear(), place);
    Image* face = AddImage(area->GetNode(), picture, Place::Filling());
    // A place that gives no size takes on the picture's own.
    if (RectOf(area)->Size() == Vec2(0)) RectOf(area)->SetSize(face->sprite.Size() * kPixelsPerUnit);

    auto* button = area->GetNode()->Add<CustomUIButton>();
    button->scaleTarget = face;
    button->isBasedScale = true;
    return button;
}

CustomUIButton* AddCornerButton(Node* parent, const std::string& sign, Vec2 corner) {
    // Points from the corner into the parent: corner (0, 1) gives (1, -1), hence an offset of (72,
    // -72).
    const Vec2 inwards = 1.f - 2.f * corner;
    std::string name = sign;
    // The sign must not be empty, as its first letter is replaced.
    name.front() = static_cast<char>(std::toupper(name.front()));
    return AddCustomButton(parent, name, "common/ui/button_" + sign,
                           Place::Around(corner, inwards * kCornerInset));
}

}  // namespace Vorla::Module::Core
