#pragma once

#include <memory>
#include <string>

#include "driver/player.h"

/// Every scene's first route, played by a small child's hand.
inline constexpr const char* kChildRoute = "child";
/// Before a route's name, that route played by a small child's hand: "child:baby-food".
inline constexpr const char* kChildRoutePrefix = "child:";

/// The player of a scene; an empty route is the scene's first, and `kChildRoute` is that played by a child.
/// Throws `Stuck` for a scene that has no player, and `UsageError` for a route that it does not have.
std::unique_ptr<Player> MakePlayer(const std::string& scene, Driver& driver, const std::string& route);
