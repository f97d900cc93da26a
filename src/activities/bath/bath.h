#pragma once

// What the stages and steps of the bath share.

#include "activities/bath/bath_stage_data.h"
#include "framework/activity.h"

/// The scene's stages, in the stage manager's order.
namespace BathStages {
enum : int { Washing, Paint, Fishing, Care };
}  // namespace BathStages

/// The indices of the scene's effect pool.
enum class BathEffect {
    Bubbles = 1,
    TeethClean = 2,
    Clean = 3,
    HandleTurned = 4,
    WarmWater = 5,
    IntoTheTub = 6,
    PlayChosen = 7,
    IntoTheBasket = 8,
    GaugeCell = 9,
    FishingWon = 10,
    PlayOver = 11,
    /// Blue, red and yellow paint: `PaintBlue` plus the colour's number.
    PaintBlue = 12,
    PaintRed = 13,
    PaintYellow = 14,
    TubeInWater = 15,
    LotionSpread = 16,
    DiaperOn = 17,
    AllDone = 18,
    Pump = 21,
    /// A tube that falls into purple, green or orange water: `TubeInPurple` plus the colour set.
    TubeInPurple = 24,
    TubeInGreen = 25,
    TubeInOrange = 26,
};

/// The sorting orders of the scene's layers, from the back.
namespace BathOrder {
constexpr int kRoom = -10;
constexpr int kFurniture = 1;
constexpr int kChair = 2;
/// The finger painting on the tiles, over their board.
constexpr int kPainting = 2;
/// The baby on its chair, and the foam on it.
constexpr int kBabyOnChair = 3;
constexpr int kFoam = 5;
constexpr int kTubBack = 4;
/// The baby in the tub, between the tub's back and its front.
constexpr int kBabyInTub = 6;
constexpr int kTubFront = 8;
constexpr int kOnTheWater = 10;
/// A baby lifted by the finger.
constexpr int kHeldBaby = 20;
constexpr int kHand = 20;
constexpr int kCarried = 30;
constexpr int kPopup = 50;
}  // namespace BathOrder

/// The distance by which the view pans from the washing corner to the tub.
constexpr float kTubCornerX = 15.6f;
/// A prop that has done its work leaves to the right.
inline Tween SendAway(Node* node) {
    PlaySound("object_disappear");
    return GoToOutSide(node, Side::Right, kOutOfView, 0.8f);
}

inline BathStageData* BathData() {
    return BathStageData::Instance();
}
