#pragma once

#include "bake/runner.h"

namespace Bake {

/// Copies the plain data files (TOML, JSON, XML) to the same place in the output folder.
void AddDataJobs(Runner& runner);

}  // namespace Bake
