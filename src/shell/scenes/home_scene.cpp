/*
 * Ties the title's buttons to their actions and starts what runs by itself: the side ads, the
 * popup chain and the pulse of the play button. Listeners are added in OnEnable and removed in
 * OnDisable, so enabling the scene again does not double them. The side ads and the popups both
 * depend on the service's init response, and each checks for it separately.
 */
#include "shell/scenes/home_scene.h"

#include "module/native/firebase_manager.h"
#include "shell/scenes/review_prompt.h"
#include "shell/scenes/shortcuts.h"

namespace Vorla::Module::CommonScene {
namespace {

constexpr float kPulseScale = 0.9f;

void ShowPrivacyPolicy() {
    Platform()->OpenWebView(Config().privacy_url);
    // With no page to open, the button would seem broken.
    if (!Config().privacy_url.empty()) return;
    Dialogs()->CreateNotificationOrNull(
        BuiltInText("privacy_notice"), Localized("confirm"), [] { CloseDialog(); }, kReviewTrack);
}

}  // namespace

void HomeScene::OnEnable() {
    playButton->onClick.Add(Bind(&HomeScene::OnButtonPlay));
    settingButton->onClick.Add(Bind(&HomeScene::OnButtonSetting));
    backButton->onComplete.Add(Bind(&HomeScene::OnButtonBack));
}

void HomeScene::OnDisable() {
    playButton->onClick.RemoveAllListeners();
    settingButton->onClick.RemoveAllListeners();
    backButton->onComplete.RemoveAllListeners();
}

void HomeScene::Start() {
    InitSideAds(true);
    popups->InitNotice();
    Client()->LogShowRequest(1, 0, 0, 0, "");
    // Yoyo plays every second loop backwards, so the scale swings to and fro without a jump.
    Tweens::Scale(playButton->GetNode(), kPulseScale, BUTTON_LOOP_INTERVAL)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, LoopType::Yoyo);
}

// Start passes true, which allows one more init request if the response or its data is lacking.
// The callback passes false, so a second failure leaves the ads hidden instead of asking for ever.
void HomeScene::InitSideAds(bool canRetry) {
    if (!Client()->initResponse || !Client()->initResponse->data) {
        sideAds->GetNode()->SetActive(false);
        if (!canRetry) return;
        Client()->SetShowLog(true);
        Client()->InitRequest(Bind([this] { InitSideAds(false); }));
        return;
    }

    const Server::UseMores& use = Config().init.use_mores;
    // One kind of ad in use is enough to show the panel; Init receives the flags to tell them
    // apart.
    if (use.youtube != 0 || use.home_apps != 0 || use.more_apps != 0) {
        sideAds->Init(use, Config().youtube, Config().apps);
    } else {
        Log::Info("홈화면 좌측 Vorla광고 비활성화");
        sideAds->GetNode()->SetActive(false);
    }
}

void HomeScene::OnButtonPlay() {
    FirebaseManager::Instance()->GameEntry("home_start");
    // Set before the load begins, so that a picture arriving in the meantime opens no popup.
    popups->OnMovingToNextScene();
    Use<Scenes>().Load(nextSceneName);
}

void HomeScene::OnButtonSetting() {
    // The inner callback runs once the service has answered a written review, whether accepted or
    // not. The review form closes itself separately.
    const auto review = Bind([this] { ShowReviewStarPopup(Bind([] { CloseDialog(); })); });
    const auto showPrivacyPolicy = [] { ShowPrivacyPolicy(); };
    const auto showConsentSettings = [] { Platform()->GdprSetting(); };
    Dialogs()
        ->CreateSettingOrNull(Localized("review"), Localized("privacypolicy"), "GDPR", review,
                              showPrivacyPolicy, showConsentSettings, kReviewTrack, true)
        ->GdprSettingButtonSetActive(Platform()->IsGdprSettingRequired());
}

void HomeScene::OnButtonBack() {
    Log::Info("OnButtonBack");
    Dialogs()->CreateAppExitOrNull(Localized("exit_app"), Localized("confirm"), [] { Quit(); });
}

}  // namespace Vorla::Module::CommonScene
