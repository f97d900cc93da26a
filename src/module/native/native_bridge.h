#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Vorla::Module::Native {

/// What the game can ask of the platform: ads, store and web pages, notifications and the intro video.
class INativeMessageBridge {
public:
    virtual ~INativeMessageBridge() = default;

    virtual void MoreApp(const std::string& identifier) = 0;
    virtual void ShowAppPage(const std::string& identifier) = 0;
    /// "on" or "off".
    virtual void BannerAd(const std::string& action) = 0;
    /// With "on", calls `onClosed` once when the ad is gone.
    virtual void InterstitialAd(const std::string& action, Engine::Action onClosed) = 0;
    /// In world units, for the main camera or for a camera of half the height `unitHeight`.
    virtual float GetBannerHeight() const = 0;
    virtual float GetBannerHeight(float unitHeight, float screenHeight) const = 0;
    virtual void OpenWebView(const std::string& url) = 0;
    virtual void SetLocalPush(const std::string& key, const std::string& title, const std::string& contents,
                              float duration, float renewTime, bool isTest) = 0;
    virtual int GetVersionCode() = 0;
    virtual void ShowYoutube(const std::string& url) = 0;
    virtual void OpenWebAppView(const std::string& url) = 0;
    virtual void ShowIntroVideo() = 0;
    virtual bool IsShowConsentForm() const = 0;
    virtual void GdprSetting() = 0;
    virtual bool IsGdprSettingRequired() = 0;
};

/// What the platform tells the game. Base of both bridges.
class NativeEvent : public Engine::Component {
public:
    void AddIntroVideoListener(Engine::Action listener) { introVideoEvent.Add(std::move(listener)); }
    void RemoveIntroVideoListener(const Tracked* owner) { introVideoEvent.Remove(owner); }

protected:
    Engine::Event<> introVideoEvent;
};

}  // namespace Vorla::Module::Native
