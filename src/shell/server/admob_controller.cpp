/*
 * Reads the init answer on each call, so a switch counts as soon as an answer arrives and
 * everything is off before that. Interstitials are spaced by one stored time.
 */
#include "shell/server/admob_controller.h"

#include "module/native/native_manager.h"
#include "shell/server/server_manager.h"
#include "shell/server/stored_time.h"

using namespace Vorla::Module;

namespace AdmobController {
namespace {

const Server::Init& Switches() {
    return Server::ServerManager::Instance()->Config().init;
}

}  // namespace

bool UseAdmobBanner() {
    return Switches().use_admob.banner == 1;
}

bool UseAdmobInterstitial() {
    return Switches().use_admob.interstitial == 1;
}

void ShowBannerAds() {
    if (UseAdmobBanner()) Native::NativeManager::NativeBridge()->BannerAd("on");
}

void HideBannerAds() {
    if (UseAdmobBanner()) Native::NativeManager::NativeBridge()->BannerAd("off");
}

bool IsInterstitialDue() {
    if (!UseAdmobInterstitial()) return false;
    const auto last = StoredTime(LAST_INTERSTITIAL_TIME);
    // With no stored time an ad is due at once. With an interval of 180000 and the last ad 60000
    // ago, it is not.
    return !last || Time::UnixMillis() - *last >= Switches().admob_interval;
}

void PassInterstitial() {
    StoreTime(LAST_INTERSTITIAL_TIME, Time::UnixMillis());
}

void ShowInterstitialAds(Action onEnded) {
    if (!IsInterstitialDue()) return onEnded();
    Native::NativeManager::NativeBridge()->InterstitialAd("on", std::move(onEnded));
    // Stored when the ad is asked for, so the time it stays open counts towards the interval.
    PassInterstitial();
}

}  // namespace AdmobController
