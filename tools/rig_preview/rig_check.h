#pragma once

#include <string>
#include <vector>

/// The names of all rigs in the assets.
std::vector<std::string> AllRigs();

/// Why the rig does not load, or which pictures it lacks in any of its skins.
std::vector<std::string> FaultsOfRig(const std::string& name);
