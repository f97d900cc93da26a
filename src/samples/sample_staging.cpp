/*
 * Provides the common setting of the sample scenes: a camera, a backdrop and a titled canvas, plus
 * labelled buttons and the grid they can stand on.
 */
#include "samples/sample_staging.h"

#include "engine/render/staging.h"
#include "module/resolution/camera_auto_aspect.h"

namespace Samples {

// Far below the orders the samples use, so that the backdrop stays behind their sprites.
constexpr int kBackdropOrder = -100;
constexpr float kTitleSize = 34;

Node* AddSampleStage(const std::string& title) {
    Vorla::Module::Resolution::AddFittedCamera();
    AddPicture(nullptr, "samples/backdrop", Vec2(0), kBackdropOrder);
    Node* canvas = AddCanvas()->GetNode();
    AddText(canvas, "Title", title, kTitleSize, Place::At(Anchor::kTop, {0, -14}, {900, 50}));
    return canvas;
}

Button* AddLabelledButton(Node* parent, std::string name, const std::string& label, const Place& place) {
    Button* button = AddButton(parent, std::move(name), "PopupResources/Panel/button", place);
    AddText(button->GetNode(), "Label", label, kLabelSize, Place::Filling({16, 8}));
    return button;
}

Place GridCell(int index, int columns, Vec2 first, Vec2 size) {
    constexpr float kGap = 10;
    const Vec2 cell = size + Vec2(kGap);
    const int column = index % columns;
    const int row = index / columns;
    // Rows go down, hence the minus. With 5 columns and the default size, index 7 is column 2 of
    // row 1, so from (-496, 220) it lands at (-4, 120).
    const Vec2 at = first + Vec2(cell.x * static_cast<float>(column), -cell.y * static_cast<float>(row));
    return Place::Centered(at, size);
}

}  // namespace Samples
