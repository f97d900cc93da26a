/*
 * Passes the game's requests to `Plugin` as method names with text arguments, and turns the
 * plugin's messages back into state and callbacks. Waking subscribes to the messages and then
 * starts both plugin objects; the later message `OnInitAdmob` is what asks for the banner and
 * loads the interstitial. The banner's pixel height arrives by message and is kept for
 * `GetBannerHeight`. An interstitial's callback is held from the request until
 * `ClosedInterstitial` arrives.
 */
#include "module/native/android_manager.h"

#include "engine/core/number_text.h"
#include "engine/core/settings.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "module/native/app_info.h"
#include "module/native/constant.h"
#include "module/native/native_manager.h"
#include "module/native/push_data.h"

namespace Vorla::Module::Native {
namespace {

constexpr auto kUtil = Plugin::Object::Util;
constexpr auto kAdmob = Plugin::Object::AdmobManager;
constexpr char kNoUtil[] = "_utilInstance is Null";

bool Has(Plugin::Object object) {
    return Use<Plugin>().Has(object);
}

// Nothing when the plugin lacks the object.
std::optional<std::string> Call(Plugin::Object object, const std::string& method,
                                const Plugin::Arguments& arguments = {}) {
    if (!Has(object)) return std::nullopt;
    return Use<Plugin>().Call(object, method, arguments);
}

std::optional<std::string> LogAndCall(std::string_view line, Plugin::Object object, const std::string& method,
                                      const Plugin::Arguments& arguments = {}) {
    // Logged only when the object exists, so the log shows no call that was never made.
    if (Has(object)) Log::Info(line);
    return Call(object, method, arguments);
}

void CallWithUnit(std::string_view line, const std::string& method, const std::string& unitId,
                  std::string_view testIdSetting) {
    if (!Has(kAdmob)) return;
    // An empty unit id or the setting `debug` switches to the test id, which is looked up in the
    // settings under the name `testIdSetting`.
    const bool isTest = unitId.empty() || AppInfo::IsDebug();
    const std::string id = isTest ? Use<Settings>().GetString(testIdSetting) : unitId;
    Log::Info(line);
    Log::Info(id);
    Call(kAdmob, method, {id});
}

void CallWithInterstitial(std::string_view line, const std::string& method) {
    CallWithUnit(line, method, NativeManager::Ids().INTERSTITIAL_ID,
                 Constant::AosAdmob::INTERSTITIAL_FOR_TEST);
}

}  // namespace

void AndroidManager::Awake() {
    Log::Info("AndroidManager created");
    Init();
}

void AndroidManager::Init() {
    Log::Info("_____ AndroidManager Init()");
    // Subscribed before the two init calls, so that no message they cause can be missed.
    Use<Plugin>().onMessage.Add(Bind(&AndroidManager::OnMessage));
    LogAndCall("UtilInit() Call native android-method Init", kUtil, "init");
    LogAndCall("AdmobInit() Call android-native method Init", kAdmob, "init", {"false"});
}

void AndroidManager::MoreApp(const std::string& identifier) {
    Call(kUtil, "moreApp", {identifier});
}

void AndroidManager::ShowAppPage(const std::string& identifier) {
    Call(kUtil, "showAppPage", {identifier});
}

void AndroidManager::BannerAd(const std::string& action) {
    if (action == "on") {
        LogAndCall("ShowBannerAd() Call native android-method ShowBannerAd", kAdmob, "showBannerView");
    } else if (action == "off") {
        LogAndCall("HideBannerAd() Call native android-method HIdeBanner", kAdmob, "hideBannerView");
    }
}

void AndroidManager::InterstitialAd(const std::string& action, Action onClosed) {
    // With another action `onClosed` is dropped without being called, so a caller may wait for it
    // only after "on".
    if (action != "on") return;
    if (!Has(kAdmob)) {
        // The caller has muted the game and waits.
        Log::Error(">> _admobManagerInstance is Null");
        onClosed();
        return;
    }
    // Stored before the call, so that it is in place when `ClosedInterstitial` arrives. There is
    // one slot, for one ad at a time.
    _interstitialAdClosed = std::move(onClosed);
    CallWithInterstitial(">> ShowInterstitialAd() Call native android-method showInterstitial",
                         "showInterstitial");
}

float AndroidManager::GetBannerHeight() const {
    const Camera* camera = Camera::Main();
    // Without a main camera there is no scale to convert with, and the height is 0.
    return camera ? GetBannerHeight(camera->orthographicSize, Screen::Height()) : 0;
}

float AndroidManager::GetBannerHeight(float unitHeight, float screenHeight) const {
    // The camera sees twice its half height, and the banner takes the same share of that as its
    // pixels take of the screen: 90 of 720 pixels at a half height of 3.6 give 2 * 3.6 * 0.125 =
    // 0.9 units.
    return 2 * unitHeight * (static_cast<float>(_bannerPixelHeight) / screenHeight);
}

void AndroidManager::OpenWebView(const std::string& url) {
    // `Call` gives nothing only when the object is absent; an empty answer still counts as a call
    // that was made.
    if (!Call(kUtil, "openWebView", {url})) Log::Error(kNoUtil);
}

void AndroidManager::SetLocalPush(const std::string& key, const std::string& title,
                                  const std::string& contents, float duration, float renewTime, bool isTest) {
    const std::string json = Core::PushData{key, title, contents, duration, renewTime, isTest}.SaveToJson();
    Log::Info("Json Data >> " + json);
    Call(kUtil, "setLocalPush", {json});
}

int AndroidManager::GetVersionCode() {
    const auto result =
        LogAndCall("GetVersionCode() Call native android-method getVersion", kUtil, "getVersion");
    // A missing object and an answer that is not an integer both end as 0, so 0 means that the
    // version is unknown.
    const int code = ParseNumber<int>(result.value_or("")).value_or(0);
    Log::Info("version : {}", code);
    return code;
}

void AndroidManager::ShowYoutube(const std::string& url) {
    Call(kUtil, "showYoutube", {url});
}

void AndroidManager::OpenWebAppView(const std::string& url) {
    Call(kUtil, "openWebAppView", {url});
}

void AndroidManager::ShowIntroVideo() {
    if (!Call(kUtil, "showIntroVideo")) Log::Error(kNoUtil);
}

void AndroidManager::GdprSetting() {
    Call(kAdmob, "gdprSetting");
}

bool AndroidManager::IsGdprSettingRequired() {
    // An empty optional never equals a string, so without the ad object the answer is false.
    return Call(kAdmob, "isGdprSettingRequired") == "true";
}

std::string AndroidManager::GetCountry() {
    // The fallback is used only when the object is missing; an answer from the plugin passes
    // through unchanged.
    return LogAndCall("GetCountry() Call native android-method getContury", kUtil, "getContury")
        .value_or("AOS");
}

void AndroidManager::ShowCompanyPage() {
    LogAndCall("ShowCompanyPage() Call native android-method showCompanyPage", kUtil, "showCompanyPage");
}

void AndroidManager::ShowAppPage() {
    LogAndCall("ShowAppPage() Call native android-method showAppPage", kUtil, "showAppPage");
}

bool AndroidManager::IsWifiConnected() {
    // Only the exact text `true` counts, and a missing object reads as not connected.
    return LogAndCall("IsWifiConnected() Call native android-method isWifiConnected", kUtil,
                      "isWifiConnected") == "true";
}

void AndroidManager::OpenSetting() {
    LogAndCall("OpenSetting() Call native android-method openSetting", kUtil, "openSetting");
}

// Dispatches by the message's name and ignores names it does not know. Posted messages come
// through `Plugin::BeginFrame`, not from inside the call that caused them.
void AndroidManager::OnMessage(const std::string& message, const std::string& argument) {
    if (message == "ShowConsentForm") {
        _isShowConsentForm = true;
    } else if (message == "OnInitAdmob") {
        _isShowConsentForm = false;
        // The ad requests wait for this message instead of following `init` directly.
        AddBannerAd();
        LoadInterstitialAd();
    } else if (message == "OnSuccessAddBanner" || message == "OnAdBannerOpen") {
        Log::Info("{} => bannerHeight : {}", message, argument);
        BannerHeight(argument);
    } else if (message == "OnFailedAddBanner") {
        Log::Info("{} => msg : {}", message, argument);
        // A banner that failed takes no room. Passing text keeps one path for logging and storing
        // the height.
        BannerHeight("0");
    } else if (message == "BannerHeight") {
        BannerHeight(argument);
    } else if (message == "OnAdBannerClicked" || message == "OnAdBannerClosed") {
        Log::Info("{} => msg : {}", message, argument);
    } else if (message == "OpenInterstitial") {
        Log::Info("OpenInterstitial() Called by native android :" + argument);
    } else if (message == "ClosedInterstitial") {
        ClosedInterstitial(argument);
    } else if (message == "OnIntroVideoFinished") {
        introVideoEvent.Invoke();
    }
}

void AndroidManager::AddBannerAd() {
    CallWithUnit("AddBannerAd() Call native android-method addBanner", "addBanner",
                 NativeManager::Ids().BANNER_ID, Constant::AosAdmob::BANNER_ID_FOR_TEST);
}

void AndroidManager::LoadInterstitialAd() {
    CallWithInterstitial("LoadInterstitialAd() Call native android-method loadInterstitial : " +
                             NativeManager::Ids().INTERSTITIAL_ID,
                         "loadInterstitial");
}

void AndroidManager::BannerHeight(const std::string& height) {
    Log::Info("BannerHeight() Called by native android");
    Log::Info("Banner Height : " + height);
    // Text that is not an integer leaves the last known height in place.
    if (const auto pixels = ParseNumber<int>(height)) {
        _bannerPixelHeight = *pixels;
    } else {
        Log::Error("the banner's height is not an integer: {}", height);
    }
}

void AndroidManager::ClosedInterstitial(const std::string& message) {
    Log::Info("ClosedInterstitial() Called by native android :" + message);
    // Cleared first, because the callback may ask for the next ad.
    const Action onClosed = std::exchange(_interstitialAdClosed, {});
    if (!onClosed) Log::Info("_interstitialAdClosed event null");
    onClosed();
}

}  // namespace Vorla::Module::Native
