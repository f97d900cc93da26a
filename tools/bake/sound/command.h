#pragma once

#include <string>
#include <vector>

namespace Bake {

/// Runs a program, without a shell, and returns what it printed. Throws that text when the program fails.
std::string RunCommand(std::vector<std::string> arguments);

}  // namespace Bake
