#pragma once

#include <iosfwd>

#include "driver/driver.h"

/// Starts the game, carries out the commands that `input` holds and prints what happens, one JSON object a
/// line. Gives the exit code: 0, or 1 when `play` was stuck or anything was missing. Throws `UsageError`.
int RunScript(const DriverOptions& options, std::istream& input, std::ostream& output);
