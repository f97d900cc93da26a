#pragma once

#include "engine/ui/staging.h"
#include "module/core/back_key.h"

namespace Vorla::Module::Core {

/// A button whose touch area stays as it is while its picture, the child `scaleTarget`, shrinks.
/// What should shrink with the picture goes under that.
CustomUIButton* AddCustomButton(Node* parent, std::string name, std::string_view picture,
                                const Place& place = {});

/// One of the round buttons "back", "skip", "close", "play", "settings", "done" and "more", in a corner of
/// `parent`: `AddCornerButton(canvas->GetNode(), "back", Anchor::kTopLeft)`. Its node is then "Back".
/// For the back key, add a `BackKey` to that node.
CustomUIButton* AddCornerButton(Node* parent, const std::string& sign, Vec2 corner);

}  // namespace Vorla::Module::Core
