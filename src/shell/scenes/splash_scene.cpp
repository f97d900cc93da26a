/*
 * Runs two things side by side and leaves when both are done: a timer for the shortest stay, and a
 * chain from the connection check through the init request to the language bundle. Each sets one
 * flag and calls LoadNextScene, which returns until both flags are set, so either may finish
 * first. An error, maintenance or a forced update ends the chain in a dialog before its flag is
 * set, so the timer alone cannot move the game on. Consent, where needed, is asked last.
 */
#include "shell/scenes/splash_scene.h"

#include "engine/storage/preferences.h"
#include "engine/text/markup.h"
#include "module/native/app_info.h"
#include "module/native/firebase_manager.h"
#include "shell/scenes/check_internet_connect.h"
#include "shell/scenes/loading_bar_data.h"
#include "shell/scenes/privacy_policy_scene.h"
#include "shell/scenes/shortcuts.h"
#include "shell/scenes/start_up_rules.h"

namespace Vorla::Module::CommonScene {
namespace {

using Localize::LocalizeResourceManager;

constexpr float kMinimumTime = 2;

void ShowError(const std::string& text, const std::string& button) {
    Dialogs()
        ->CreateRPCExceptionOrNull(text, button, [] { SplashScene::Quit(); })
        ->SetActiveExitButton(false);
}

void ShowMaintenance() {
    const std::string text =
        Localize::FormatText(Localized("maintenance"), DateFields(Config().init.maintenance_info.end_date));
    Dialogs()
        ->CreateServiceExceptionOrNull(text, Localized("confirm"), [] { SplashScene::Quit(); })
        ->SetActiveExitButton(false);
}

void ShowForcedUpdate() {
    const auto leaveForStore = [] {
        Log::Info("<color=red>todo : 스토어로 이동</color>");
        Native::NativeManager::OpenURL(Config().init.store_link);
        SplashScene::Quit();
    };
    Dialogs()
        ->CreateNotificationOrNull(Localized("update_latest"), Localized("confirm"), leaveForStore)
        ->SetActiveExitButton(false);
}

void RegisterNotifications() {
    for (const Server::LocalPush& push : Config().localpush) {
        if (push.tbl_key.empty() || push.tbl_key == "0") continue;
        Platform()->SetLocalPush(push.tbl_key, push.title, push.text, static_cast<float>(push.duration),
                                 static_cast<float>(push.renew_time), false);
    }
}

// AskForConsent stores 1 in the preference, so a player who has agreed is not asked again. Where
// the platform requires its own GDPR setting, this dialog stays away.
bool NeedsConsent() {
    return Config().personalInfoGet == 1 && Use<Preferences>().GetInt(PrivacyPolicyScene::Id) == 0 &&
           !Platform()->IsGdprSettingRequired();
}

}  // namespace

void SplashScene::Awake() {
    const LoadingBarData colors = LoadingBarData::Load();
    loadingbarBack->color = colors.background;
    loadingbarFront->color = colors.bar;
    loadingBar->maxValue = 1;
    loadingBar->SetValue(0);
    bg->sprite = Sprite::Find("CommonScene/splash");

    Client()->SetShowLog(Native::AppInfo::IsDebug());
    // Started before the connection check reports, so time spent waiting for a network counts
    // towards the two seconds.
    StartRoutine(CStayMinimumTime());
    GetNode()->Get<CheckInternetConnect>()->onInternetConnectChecked.Add(
        Bind(&SplashScene::OnInternetConnectOk));
}

Routine SplashScene::CStayMinimumTime() {
    co_await Seconds(kMinimumTime);
    _isStart = true;
    LoadNextScene();
}

void SplashScene::OnInternetConnectOk() {
    StartRoutine(CInitRequestToServer());
}

Routine SplashScene::CInitRequestToServer() {
    Signal responded;
    // Sent before the wait for the platform's consent form, so both run at once and the answer may
    // already be in when the form closes.
    Client()->InitRequest(responded);
    while (Platform()->IsShowConsentForm()) co_await NextFrame();
    co_await responded;

    if (!Client()->initResponse || !Client()->initResponse->Accepted()) {
        ShowError(BuiltInText("unknown_error"), BuiltInText("confirm"));
        co_return;
    }
    LocalizeResourceManager::Instance()->LoadBundleProcess(
        Bind([this](float progress) { loadingBar->SetValue(progress); }), Bind(&SplashScene::OnBundleLoaded));
}

void SplashScene::OnBundleLoaded(bool bundleSuccess, const Localize::bundleRequestError& errorInfo) {
    loadingbarBack->GetNode()->SetActive(false);
    loadingbarFront->GetNode()->SetActive(false);
    if (!bundleSuccess) {
        const std::string text = errorInfo.GetErrorStringOrEmpty();
        return ShowError(text.empty() ? Localize::bundleRequestError::GetDefaultError() : text, "confirm");
    }
    // The two dialogs below take their text through Localized, so the string table has to be
    // loaded first.
    LocalizeResourceManager::Instance()->LoadTextDataFromBundle(LocalizeResourceManager::kStringTable);

    // A stored answer may be long out of date, and must not lock anyone out.
    if (!Client()->isUseLocalData) {
        const Server::Init& init = Config().init;
        // Maintenance is checked first: when an update is forced as well, the player sees only the
        // maintenance notice.
        if (IsUnderMaintenance(init, Client()->CurrentTimeMS())) return ShowMaintenance();
        if (IsUpdateForced(init, Platform()->GetVersionCode(), Native::AppInfo::Version()))
            return ShowForcedUpdate();
        RegisterNotifications();
    }
    _isBundleLoading = true;
    LoadNextScene();
}

void SplashScene::LoadNextScene() {
    // The later caller gets through. With the bundle ready after 1.2 seconds, the timer's call at
    // 2 seconds passes; with the bundle at 3.5 seconds, its own call does.
    if (!_isStart || !_isBundleLoading) return;
    if (NeedsConsent()) return AskForConsent();
    Use<Scenes>().Load(nextScene);
}

void SplashScene::AskForConsent() {
    // The addresses go into a text with markup, so they are escaped to keep their characters from
    // being read as tags.
    const std::string terms = Localize::FormatText(
        BuiltInText("terms"), {EscapeMarkup(Config().service_url), EscapeMarkup(Config().privacy_url)});
    const auto agree = Bind([this] {
        CloseDialog();
        Use<Scenes>().Load(nextScene);
        Use<Preferences>().SetInt(PrivacyPolicyScene::Id, 1);
        FirebaseManager::Instance()->GameEntry("privacy_agree");
    });
    Dialogs()
        ->CreatePrivacyPolicyOrNull(BuiltInText("notice"), terms, BuiltInText("confirm"), agree)
        ->SetActiveExitButton(false);
}

}  // namespace Vorla::Module::CommonScene
