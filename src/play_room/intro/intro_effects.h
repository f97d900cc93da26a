#pragma once

/// The places in the intro's effect pool.
namespace IntroEffect {
enum : int { kFed = 1, kBell, kLaugh, kNight };
}
