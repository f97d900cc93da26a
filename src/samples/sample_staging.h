#pragma once

#include <string>

#include "engine/prelude.h"
#include "engine/ui/staging.h"

/// What the sample scenes share: a plain room to stand in, a canvas, and buttons with their names on them.
namespace Samples {

constexpr float kLabelSize = 26;
constexpr Vec2 kButtonSize{236, 90};

/// The fitted camera and the backdrop. Returns a new canvas, with the scene's title at its top.
Node* AddSampleStage(const std::string& title);

/// A button with a word or two on it.
Button* AddLabelledButton(Node* parent, std::string name, const std::string& label, const Place& place);

/// Cell `index` of a grid of `columns` that fills rows from the top left, with its top left cell centred at
/// `first`; the cells are `size` and lie 10 apart.
Place GridCell(int index, int columns, Vec2 first, Vec2 size = kButtonSize);

}  // namespace Samples
