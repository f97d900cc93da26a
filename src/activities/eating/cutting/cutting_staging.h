#pragma once

#include "activities/eating/cutting/split_tree_step.h"
#include "activities/eating/kitchen_staging.h"

/// Where the middle of the board comes to lie.
constexpr Vec2 kBoardPlace{-1.2f, -1.85f};

namespace CuttingOrder {
enum : int { Board = 6, Stain, Plate, Food = 10, Hand = 70 };
}

/// They wait out of view; local y 0 brings the board on, and local x 0 the plate.
Node* AddWaitingBoard(Node* root);
Node* AddWaitingPlate(Node* root);

/// Gives the step its board, its plate, an empty heap in the middle of the board and a hand that swipes down
/// across it.
void AddCuttingBoard(CuttingStep* step);

/// Makes `piece`, which is below the heap, one of those that gather: to `place` from the heap's middle,
/// turned by `degrees`.
void AddToHeap(CuttingStep* step, Node* piece, Vec2 place, float degrees = 0);

/// The pieces from the pictures `picture` + "_0" to "_14", each drawn where it is in the whole food. The
/// whole goes under `wholeParent`, which must come to rest in the middle of the board. The last pieces lie
/// `spread` times as far from the middle as they are drawn.
void AddPieceTree(SplitTreeStep* step, Node* wholeParent, const std::string& picture, Vec2 spread);
