#pragma once

#include "shell/more_app/side_ads.h"

namespace MoreApp {

/// Builds the side column, at the lower left, and the more-apps page. Both stay hidden until they are needed.
/// The page covers what was added to `canvas` before it.
SideAds* AddSideAds(Node* canvas);

}  // namespace MoreApp
