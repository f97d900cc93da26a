#pragma once

#include "app/options.h"

/// Fills the world's settings: the defaults of settings.toml, then the user's file, then the command line.
/// Throws `UsageError` for a setting that does not exist or has a wrong value.
void LoadSettings(const GameOptions& options);
