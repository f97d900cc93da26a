#pragma once

// What the stages and steps of bedtime share.

#include "framework/activity.h"

/// The indices of the scene's effect pool.
enum class SleepEffect {
    /// A prop settles in bed.
    Tucked = 1,
    /// The night lights come on, until the lamp step stops them.
    NightLights = 2,
    /// A third of the star gauge is reached.
    Milestone = 3,
    /// The sparkle of a star on the hook.
    Hooked = 4,
    /// A star lands on the shelf.
    Shelved = 5,
    /// A dark star bursts.
    Burst = 6,
    /// The baby waves good night.
    Farewell = 7,
    /// The last star is caught.
    Finale = 8,
    /// A sparkle flies from a shelved star to the gauge.
    ToGauge = 9,
    /// The music box plays, until the lamp step stops it.
    MusicNotes = 10,
};

/// The sorting orders of the bedroom, from the back.
namespace BedsideOrder {
constexpr int kRoom = -10;
constexpr int kPillow = 1;
constexpr int kBaby = 4;
constexpr int kBlanket = 8;
constexpr int kTable = 10;
/// The music box once it stands on the table.
constexpr int kBoxOnTable = 15;
constexpr int kHand = 20;
constexpr int kCarried = 30;
constexpr int kNight = 40;
constexpr int kLights = 41;
constexpr int kLamp = 45;
}  // namespace BedsideOrder

/// The sorting orders of the night sky, from the back.
namespace SkyOrder {
constexpr int kSky = -10;
constexpr int kLine = 18;
constexpr int kBoat = 20;
/// A caught star that sinks into the shelf, and one that lies on it.
constexpr int kSinkingStar = 23;
constexpr int kShelvedStar = 25;
/// Under the leaping stars, which often pass it at the right edge: a child sees and catches them there too.
constexpr int kGauge = 30;
constexpr int kStar = 38;
constexpr int kDarkStar = 40;
constexpr int kHint = 60;
}  // namespace SkyOrder

/// Where a prop's reaction sparkles, above the place it was dropped on.
constexpr Vec2 kTuckedEffectOffset{0, 2};
