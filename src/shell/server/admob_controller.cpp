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

void ShowInterstitialAds(Action onEnded) {
    if (!UseAdmobInterstitial()) return onEnded();
    const std::int64_t now = Time::UnixMillis();
    const auto last = StoredTime(LAST_INTERSTITIAL_TIME);
    if (last && now - *last < Switches().admob_interval) return onEnded();

    Native::NativeManager::NativeBridge()->InterstitialAd("on", std::move(onEnded));
    StoreTime(LAST_INTERSTITIAL_TIME, now);
}

}  // namespace AdmobController
