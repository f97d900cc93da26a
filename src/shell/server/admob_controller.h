#pragma once

#include "engine/core/callback.h"

/// The ad policy. Every ad is off unless the web service's init answer switches it on.
namespace AdmobController {

inline constexpr char LAST_INTERSTITIAL_TIME[] = "last_interstitial_time";

bool UseAdmobBanner();
bool UseAdmobInterstitial();
/// Whether `ShowInterstitialAds` would ask for an ad now.
bool IsInterstitialDue();
/// Counts an ad that could not be shown as shown, so that what stood in for it comes no more often.
void PassInterstitial();

void ShowBannerAds();
void HideBannerAds();
/// Calls `onEnded` when the ad has closed, or at once when none is due.
void ShowInterstitialAds(Engine::Action onEnded = {});

}  // namespace AdmobController
