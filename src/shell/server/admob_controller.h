#pragma once

#include "engine/core/callback.h"

/// The ad policy. Every ad is off unless the web service's init answer switches it on.
namespace AdmobController {

inline constexpr char LAST_INTERSTITIAL_TIME[] = "last_interstitial_time";

bool UseAdmobBanner();
bool UseAdmobInterstitial();

void ShowBannerAds();
void HideBannerAds();
/// Calls `onEnded` when the ad has closed, or at once when none is due.
void ShowInterstitialAds(Engine::Action onEnded = {});

}  // namespace AdmobController
