#pragma once

#include <array>

#include "engine/prelude.h"

/// The indices of the scene's effect pool.
enum class TrainEffect {
    StickerPlaced = 1,
    TrainCoupled = 2,
    DollSeated = 3,
    WayCleared = 5,
    Arrival = 6,
};

/// Sorting orders, from the back.
namespace TrainOrder {
constexpr int kBackdrop = -20;
constexpr int kWall = -15;
constexpr int kStop = -8;
constexpr int kRail = -5;
constexpr int kCoupling = -1;
constexpr int kTrain = 0;
constexpr int kBaby = 8;
constexpr int kTask = 10;
constexpr int kTray = 12;
constexpr int kItem = 15;
constexpr int kCarried = 16;
constexpr int kLever = 30;
constexpr int kDoneButton = 40;
constexpr int kPopup = 50;
}  // namespace TrainOrder

/// Where things stand on the track, in the world.
namespace TrainPlace {
constexpr float kRailY = -1.3f;
/// The scenery that scrolls past: its pieces, their spacing and where they wrap.
constexpr float kRailSpacing = 1.295f;
constexpr float kRailStart = -7.12f;
constexpr float kRailWrapX = -9;
constexpr float kPanelWidth = 15.55f;
constexpr float kWallObjectSpacing = 10;
constexpr float kWallObjectStart = -6.418f;
constexpr float kWallObjectWrapX = -13;
constexpr float kWallObjectY = 0.35f;
/// The locomotive, and the three cars behind it, as offsets along the track: each car clear of the one in
/// front and of the locomotive's big wheel, with room for a coupling between.
constexpr float kEngineX = 1.8f;
constexpr std::array<float, 3> kCarX{-1.02f, -3.65f, -6.28f};
/// The boost lever, raised above its place: clear of the top edge of the tallest screen, in a task's close-up
/// too.
constexpr float kLeverAwayY = 4.2f;
}  // namespace TrainPlace
