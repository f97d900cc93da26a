#pragma once

// What every stage and step of the walk is written with.

#include "activities/walk/walk_stage_data.h"
#include "framework/activity.h"

/// The scene's stages, in the order in which they play.
namespace WalkStages {
enum : int { Packing, Dressing, Care, Runner };
}  // namespace WalkStages

/// The indices of the scene's effect pool.
enum class WalkEffect {
    Packed = 1,
    BagFull = 2,
    Dressed = 3,
    Crumbs = 4,
    BubblePop = 5,
    Swatted = 10,
    Soothed = 11,
    Home = 12,
    Clash = 13,
    Full = 14,
    Cheer = 15,
    HouseStars = 16,
};

/// Sorting orders that more than one stage uses.
namespace WalkOrder {
constexpr int kRoom = -10;
constexpr int kBaby = 10;
constexpr int kBagBack = 6;
/// What flies into the bag dives between its back and its front from half-way.
constexpr int kInBag = 7;
constexpr int kBagFront = 8;
constexpr int kResting = 15;
constexpr int kHeld = 22;
constexpr int kHand = 30;
}  // namespace WalkOrder

inline WalkStageData* WalkData() {
    return WalkStageData::Instance();
}

/// Of the node's picture or skeleton.
void SetOrder(const Node* node, int order);

/// Whether a carried thing was let go over the zone. It counts by the middle of where it takes a touch, which
/// is the middle of its picture and where the child holds it, not by its foot: a thing held by its middle and
/// let go on the lower half of the bag is in the bag.
bool DroppedIn(const Node* thing, const Collider* zone);

/// The number that a node's name holds, or -1 when it holds none.
int NumberInName(const Node* node);
