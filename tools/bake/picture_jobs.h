#pragma once

#include "bake/runner.h"

namespace Bake {

/// Turns the SVG sheets of each folder into one atlas, and each large picture into a page of its own.
void AddPictureJobs(Runner& runner);

}  // namespace Bake
