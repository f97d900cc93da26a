#pragma once

#include "activities/eating/eating.h"

// A dish is brought over a vessel and tipped, so that what lies on it falls in.

/// The dropped dish settles on its target.
Tween MoveOnto(Node* dish, const Collider* target);
/// Tilts the dish, and levels it again `seconds` after the tilt began.
Sequence Tip(Node* dish, float seconds);
/// Lets the pieces below `pieces` fall, or holds them where they are.
void SetFalling(const Node* pieces, bool falling);
