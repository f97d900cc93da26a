#pragma once

/// The play room's sorting orders, from the back. They rank its touchables too.
namespace LobbyOrder {

constexpr int kWalls = -30;
constexpr int kFurniture = -20;
constexpr int kFittings = -10;
constexpr int kBalloons = -5;
constexpr int kObjects = 0;
constexpr int kShadows = 8;
constexpr int kBabyInBubbleTutorial = 9;
constexpr int kBabyInDragTutorial = 12;
/// The hindmost; each one nearer has the next.
constexpr int kCharacters = 30;
constexpr int kHeld = 36;
/// Above all characters, and among themselves as their babies are.
constexpr int kBubbles = 40;
constexpr int kGauge = 100;
constexpr int kHearts = 120;
constexpr int kBlocker = 200;
constexpr int kButtons = 210;
constexpr int kTutorials = 300;
constexpr int kPresentation = 400;
constexpr int kPopup = 500;
constexpr int kFocus = 1000;

}  // namespace LobbyOrder
