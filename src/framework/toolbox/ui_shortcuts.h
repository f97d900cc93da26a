#pragma once

#include <string_view>
#include <vector>

#include "engine/prelude.h"

namespace Engine {
class Image;
class RectTransform;
class SpriteRenderer;
}  // namespace Engine

/// Shortcuts for sprites and ready-made tweens.
namespace UISetter {

/// These do nothing to null. An atlas is named by its asset folder.
void SetActive(Node* node, bool active);
void SetActive(const Component* component, bool active);
void SetSprite(const Node* node, std::string_view atlas, std::string_view name);
void SetSprite(SpriteRenderer* renderer, std::string_view atlas, std::string_view name);
void SetSprite(Image* image, std::string_view atlas, std::string_view name);

/// Wobbles round scale 1, or round the present scale.
Sequence Tween_Jelly(Node* node, bool baseScaleOne);
/// Pops in from a little larger; the first then keeps throbbing.
Sequence Tween_CreateStar(Node* node);
Sequence Tween_CreateStar_1(Node* node);
/// Shrinks, swells and settles at scale 1.
Sequence Tween_Scale(Node* node);
Sequence Tween_RectTransformShake(RectTransform* rect);

/// A clock rocking wildly, and gently.
Tween Tween_Timer_Warning(Node* node);
Tween Tween_Timer_Normal(Node* node);

/// Endless guides; the waiting ones rest three seconds in each cycle.
Tween Tween_TouchGuide_Scale(Node* node);
Sequence Tween_TouchGuide_Wait_Scale(Node* node, Action startCallback = {});
Sequence Tween_TouchGuide_Wait_Rotate(Node* node);
Sequence Tween_TouchGuide_Wait_Scale_Wave(const std::vector<Node*>& nodes, Action startCallback = {});
Sequence Tween_TouchGuide_Wait_Scale_Wave(Node* parent, Action startCallback = {});

/// Flies a star on a curve to one side or the other, shrinking to a speck (`absScale`) or by a fifth.
void StarGetEffect(Node* star, Vec2 endPosition, float duration, bool localPosition, bool absScale,
                   Action endCallback = {});

}  // namespace UISetter
