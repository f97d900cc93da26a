#pragma once

#include <string>

#include "engine/prelude.h"

/// What the clock, the lamp, the window and the balloons of the play room do when they are touched. They keep
/// nothing.
namespace LobbyFittings {

/// Plays the sound, and swells and shrinks twice.
void Jiggle(Node* fitting, const std::string& sound);
/// Shows it open if it was shut, and shut if it was open.
void SwitchWindow(Node* window);
/// A balloon swells while it is pressed, and takes its size again when it is let go.
void PressBalloon(Node* balloon);
void ReleaseBalloon(Node* balloon);

}  // namespace LobbyFittings
