#pragma once

// What the steps of the diaper change share.

#include "framework/activity.h"

/// The indices of the scene's effect pool.
enum class DiaperEffect {
    Poop = 1,
    ThrownAway = 2,
    WipedClean = 3,
    Fastened = 4,
    Fresh = 5,
};

/// The sorting orders of the scene's layers, from the back.
namespace DiaperOrder {
constexpr int kRoom = -10;
constexpr int kUnderBaby = 2;
constexpr int kBaby = 4;
/// Inside the trash can, between its back and its front.
constexpr int kInsideCan = 17;
constexpr int kHand = 20;
/// The tissue, between the box's back and front.
constexpr int kBoxedTissue = 21;
constexpr int kCarried = 30;
constexpr int kPopup = 50;
}  // namespace DiaperOrder
