#pragma once

// Hands that show a gesture. Each is hidden, and plays over and over while its node is active.

#include "module/hands_guide/circling_guides.h"
#include "module/hands_guide/drag_guides.h"
#include "module/hands_guide/pressing_guides.h"

using Vorla::Module::HandsGuide::Scripts::HandsGuideAllSide;
using Vorla::Module::HandsGuide::Scripts::HandsGuideCircle;
using Vorla::Module::HandsGuide::Scripts::HandsGuideDrag;
using Vorla::Module::HandsGuide::Scripts::HandsGuideDragTwoSide;
using Vorla::Module::HandsGuide::Scripts::HandsGuideHold;
using Vorla::Module::HandsGuide::Scripts::HandsGuideTouch;

/// One drag takes 2.3 seconds. Move `startSpot` and `endSpot` while it is hidden.
HandsGuideDrag* AddDragGuide(Node* parent, Vec2 from, Vec2 to, int order);
HandsGuideDragTwoSide* AddBackAndForthGuide(Node* parent, Vec2 from, Vec2 to, int order);
HandsGuideTouch* AddTapGuide(Node* parent, Vec2 position, int order);
HandsGuideHold* AddHoldGuide(Node* parent, Vec2 position, int order);
HandsGuideAllSide* AddCirclingGuide(Node* parent, Vec2 center, float radius, int order);
HandsGuideCircle* AddSwingingGuide(Node* parent, Vec2 center, float radius, int order);
