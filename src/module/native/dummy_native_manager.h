/*
 * Answers the game's requests on the spot, without a platform behind it. Most calls only write a
 * line to the log, and queries give 0 or false. Two do more: an interstitial counts as closed at
 * once, and a web view becomes a page in the system's browser.
 */
#pragma once

#include "engine/core/log.h"
#include "module/native/native_manager.h"

namespace Vorla::Module::Native {

/// A bridge without a plugin, which does little but log.
class DummyNativeManager : public NativeEvent, public INativeMessageBridge {
public:
    void MoreApp(const std::string& identifier) override { Note("MoreApp() " + identifier); }
    void ShowAppPage(const std::string& identifier) override { Note("ShowAppPage() " + identifier); }
    void BannerAd(const std::string& action) override { Note("BannerAd() " + action); }
    void InterstitialAd(const std::string& action, Engine::Action onClosed) override {
        Note("InterstitialAd() " + action);
        // Runs before this method returns and for whatever action was given, so a caller that has
        // muted the game is not left waiting.
        onClosed();
    }
    // No banner is shown, so a layout needs to keep no room for one.
    float GetBannerHeight() const override { return 0; }
    float GetBannerHeight(float, float) const override { return 0; }
    void OpenWebView(const std::string& url) override {
        Note("OpenWebView() " + url);
        // `OpenURL` does not go through a bridge, so it works without a plugin.
        NativeManager::OpenURL(url);
    }
    void SetLocalPush(const std::string&, const std::string&, const std::string&, float, float,
                      bool) override {
        Note("SetLocalPush()");
    }
    int GetVersionCode() override { return 0; }
    void ShowYoutube(const std::string& url) override { Note("ShowYoutube(" + url + ")"); }
    void OpenWebAppView(const std::string& url) override { Note("OpenWebAppView(" + url + ")"); }
    // No video plays and `introVideoEvent` is not raised.
    void ShowIntroVideo() override { Note("ShowIntroVideo()"); }
    bool IsShowConsentForm() const override { return false; }
    void GdprSetting() override {}
    bool IsGdprSettingRequired() override { return false; }

    void PopupApp(const std::string& appId) { Note("PopupApp(" + appId + ")"); }

protected:
    void Awake() override {
        Engine::Log::Info("DummyNativeManager created");
        Engine::Log::Info("DummyNativeManager Init()");
    }

private:
    static void Note(const std::string& call) { Engine::Log::Info("DummyNativeManager - " + call); }
};

}  // namespace Vorla::Module::Native
