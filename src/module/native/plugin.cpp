/*
 * Answers plugin calls within the game. Each call is reported and then dispatched by method name:
 * queries return text at once, page requests go to the browser, and ads and the intro video reply
 * with posted messages. Those wait in `_posted` until `BeginFrame` passes them to `onMessage`, so
 * a caller has finished its own work before the reply arrives.
 */
#include "module/native/plugin.h"

#include "engine/core/settings.h"
#include "engine/net/http_message.h"
#include "engine/platform/browser.h"
#include "engine/prelude.h"
#include "module/native/app_info.h"
#include "module/native/intro_video.h"

namespace Vorla::Module::Native {
namespace {

void OpenStorePage(const std::string& packageName) {
    const std::string store = Use<Settings>().GetString("store_url");
    if (store.empty()) return Log::Info("no store page for {}: store_url is not set", packageName);
    Use<Browser>().Open(store + UrlEncode(packageName));
}

}  // namespace

std::string Plugin::Call(Object object, const std::string& method, const Arguments& arguments) {
    Report("plugin", {{"method", method}, {"args", arguments}});
    // The ad methods ignore their arguments here, so unit ids appear only in the report.
    if (object == Object::AdmobManager) return CallAdmob(method);
    return CallUtil(method, arguments.empty() ? "" : arguments.front());
}

void Plugin::Post(const std::string& message, const std::string& argument) {
    _posted.emplace_back(message, argument);
}

void Plugin::BeginFrame() {
    // The list is emptied before a handler runs, so what a handler causes waits a frame:
    // `OnInitAdmob` leads to `addBanner`, whose reply comes in the next one.
    for (const auto& [message, argument] : std::exchange(_posted, {})) onMessage.Invoke(message, argument);
}

std::string Plugin::CallUtil(const std::string& method, const std::string& argument) {
    if (method == "getVersion") return std::to_string(AppInfo::kVersionCode);
    if (method == "isWifiConnected") return Use<Settings>().GetString("network_reachable");
    if (method == "getContury") return "unknown";

    if (method == "openWebView" || method == "openWebAppView" || method == "showYoutube") {
        Use<Browser>().Open(argument);
    } else if (method == "moreApp" || method == "showAppPage") {
        OpenStorePage(argument.empty() ? AppInfo::kPackageName : argument);
    } else if (method == "showCompanyPage") {
        Use<Browser>().Open(Use<Settings>().GetString("company_url"));
    } else if (method == "showIntroVideo") {
        PlayIntroVideo(Bind([this] { Post("OnIntroVideoFinished"); }));
    }
    // Methods without a branch, such as `init` and `setLocalPush`, also end here.
    return "";
}

std::string Plugin::CallAdmob(const std::string& method) {
    if (method == "isGdprSettingRequired") return "false";

    if (method == "init") {
        Post("OnInitAdmob");
    } else if (method == "addBanner") {
        // A height of 0 means the banner takes no room.
        Post("OnSuccessAddBanner", "0");
    } else if (method == "showInterstitial") {
        // Both arrive in the same frame and in this order, so the caller's callback runs at the
        // next `BeginFrame`.
        Post("OpenInterstitial");
        Post("ClosedInterstitial");
    }
    return "";
}

}  // namespace Vorla::Module::Native
