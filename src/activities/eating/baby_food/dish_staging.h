#pragma once

#include "activities/eating/kitchen_staging.h"

// The dishes that the cooking and the mixing stages bring on from the right.

/// A picture in the baby food's folder.
std::string BabyFood(std::string_view picture);

/// Gives the step its sliding holder and, `drop` below the dish's origin, a shadow `width` wide.
Node* AddDishHolder(DragStep* step, float drop, float width);
/// The step's prop is a plate, or another dish of its size, off which pieces roll when it is tipped.
Node* AddPlate(DragStep* step, std::string_view picture, int order);

/// A heap of eight pieces that can fall, from the pictures in turn.
Node* AddPieces(Node* dish, const std::vector<std::string>& pictures, int order, float scale = 1);
/// The eight pieces that the meat was cut into, raw or roasted, so that the same pieces go on to the pan and
/// the blender.
std::vector<std::string> MeatChunks(std::string_view look = "");
/// Gives each piece an unseen child 0 with the picture of its name and "_cooked".
void AddCookedLooks(const Node* pieces);
