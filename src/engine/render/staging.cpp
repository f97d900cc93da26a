/*
 * Builds a node and puts a sprite renderer or a mask with the named picture on it.
 */
#include "engine/render/staging.h"

namespace Engine {

namespace {

Node* NodeFor(Node* parent, std::string_view picture, Vec2 position) {
    // "eating/milk/kettle" gives "kettle"; a name without a slash is used whole, since npos + 1 is
    // 0.
    return Node::Create(std::string(picture.substr(picture.rfind('/') + 1)), parent, position);
}

}  // namespace

SpriteRenderer* AddPicture(Node* parent, std::string_view picture, Vec2 position, int order) {
    return NodeFor(parent, picture, position)->Add<SpriteRenderer>(Sprite::Find(picture), order);
}

SpriteMask* AddMask(Node* parent, std::string_view picture, Vec2 position) {
    return NodeFor(parent, picture, position)->Add<SpriteMask>(Sprite::Find(picture));
}

}  // namespace Engine
