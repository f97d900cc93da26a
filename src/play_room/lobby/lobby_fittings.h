#pragma once

#include <string>

#include "engine/prelude.h"

/// What the clock, the lamp and the window of the play room do when they are tapped. They keep nothing.
namespace LobbyFittings {

/// Plays the sound, and swells and shrinks twice.
void Jiggle(Node* fitting, const std::string& sound);
/// Shows it open if it was shut, and shut if it was open.
void SwitchWindow(Node* window);

}  // namespace LobbyFittings
