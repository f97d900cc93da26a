/*
 * Declares the platform bridge as a scene component. Public calls go out through `Plugin`, while
 * the private handlers run when a plugin message arrives and update the fields that the getters
 * and the ad callback rely on.
 */
#pragma once

#include "module/native/native_bridge.h"
#include "module/native/plugin.h"

namespace Vorla::Module::Native {

/// The bridge that forwards each call to the plugin and acts on the plugin's messages.
class AndroidManager : public NativeEvent, public INativeMessageBridge {
public:
    void MoreApp(const std::string& identifier) override;
    void ShowAppPage(const std::string& identifier) override;
    void BannerAd(const std::string& action) override;
    void InterstitialAd(const std::string& action, Engine::Action onClosed) override;
    float GetBannerHeight() const override;
    float GetBannerHeight(float unitHeight, float screenHeight) const override;
    void OpenWebView(const std::string& url) override;
    void SetLocalPush(const std::string& key, const std::string& title, const std::string& contents,
                      float duration, float renewTime, bool isTest) override;
    int GetVersionCode() override;
    void ShowYoutube(const std::string& url) override;
    void OpenWebAppView(const std::string& url) override;
    void ShowIntroVideo() override;
    // True from the message `ShowConsentForm` until `OnInitAdmob`.
    bool IsShowConsentForm() const override { return _isShowConsentForm; }
    void GdprSetting() override;
    bool IsGdprSettingRequired() override;

    // This and the next four are not part of `INativeMessageBridge`, so they need an
    // `AndroidManager` pointer.
    std::string GetCountry();
    void ShowCompanyPage();
    // Names no app, which the plugin takes as this game's own package.
    void ShowAppPage();
    bool IsWifiConnected();
    void OpenSetting();

protected:
    void Awake() override;

private:
    void Init();
    void OnMessage(const std::string& message, const std::string& argument);
    void AddBannerAd();
    void LoadInterstitialAd();
    void BannerHeight(const std::string& height);
    void ClosedInterstitial(const std::string& message);

    // In screen pixels, and 0 until a message brings a height.
    int _bannerPixelHeight = 0;
    // Emptied before it is run, so it runs at most once per request.
    Engine::Action _interstitialAdClosed;
    bool _isShowConsentForm = false;
};

}  // namespace Vorla::Module::Native
