#pragma once

#include <span>

#include "engine/prelude.h"

namespace Engine {
class Skeleton;
}

// A dish is brought over a vessel and emptied into it: pieces are tipped out, and a liquid is an animation.

/// The dropped dish settles where it pours from: on that node, or on the target's.
Tween MoveOnto(Node* dish, const Node* spot);
Tween MoveOnto(Node* dish, const Collider* target);
/// Tilts the dish, and levels it again `seconds` after the tilt began.
Sequence Tip(Node* dish, float seconds);
/// Lets the pieces below `pieces` fall, or holds them where they are.
void SetFalling(const Node* pieces, bool falling);
/// Draws a dish's layers in the orders from `order` up: to pour, it goes between the vessel's back and front.
void SetLayerOrders(std::span<const Ref<Skeleton>> layers, int order);
