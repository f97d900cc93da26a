#pragma once

#include <string_view>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"

namespace Engine {

/// Each makes a node under `parent` (null: the scene), named after the end of the picture's name.
SpriteRenderer* AddPicture(Node* parent, std::string_view picture, Vec2 position = Vec2(0), int order = 0);
SpriteMask* AddMask(Node* parent, std::string_view picture, Vec2 position = Vec2(0));

}  // namespace Engine
