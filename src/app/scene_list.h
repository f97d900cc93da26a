#pragma once

/// Tells the running world of every scene of the game.
void AddGameScenes();
