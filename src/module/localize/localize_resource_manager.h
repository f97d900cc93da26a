#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "module/core/singleton.h"
#include "module/localize/asset_bundle_downloader.h"

namespace Vorla::Module::Localize {

/// Fills the "{0}", "{1}"... of a translated text. One with a faulty placeholder is logged and left as it is.
std::string FormatText(const std::string& format, const std::vector<std::string>& values);

/// Loads the pack of the device's language, and answers for everything that is in it.
/// Texts come in reading order, Arabic too: the text layout joins and turns them.
class LocalizeResourceManager : public Core::PersistentSingleton<LocalizeResourceManager> {
public:
    static constexpr char ASSET_BUNDLE_KEY[] = "asset_bundle_key";
    static constexpr char DEFAULT_LANGAUGE[] = "english";
    static constexpr char kStringTable[] = "nubari_text";

    /// The result says whether there is a pack now: after a failed delivery that is the English one.
    void LoadBundleProcess(Callback<float> onProgress, Callback<bool, const bundleRequestError&> onResult);
    /// The device language's shipped pack and its strings, at once: for runs that skip the splash scene.
    void LoadShippedPack();
    bool LoadStreamingAssetDefault();
    bool HasAssetBundle() const { return _assetBundle != nullptr; }

    static std::string GetAssetBundleNameByLanguage(const std::string& language);
    static AssetBundle GetStreamingAssetBundle(const std::string& bundleName);
    static std::string GetPrevBundleName();
    static void SaveBundleName(const std::string& bundleName);
    AssetBundleDownloader* BundleDownloader() const { return _assetBundleDownloader; }

    /// Only the first call with a pack loaded does anything.
    void LoadTextDataFromBundle(const std::string& stringDataName);
    std::optional<std::string> GetTextAssetByName(const std::string& fileName) const;
    /// Whether the string table has the key: for looking up keys that may be anything, without a report.
    bool HasStringKey(const std::string& key) const { return _stringDataDict.contains(key); }
    /// Both report a key that is missing, and give the empty text for it.
    std::string GetStringByKey(const std::string& key) const;
    std::string GetDefaultStringByKey(const std::string& key) const;

    /// Null, or empty, when the pack lacks it.
    TexturePtr GetTextureByName(const std::string& imgName) const {
        return GetTextureFromAssetBundle(imgName);
    }
    TexturePtr GetTextureFromAssetBundle(const std::string& imgName) const;
    Sprite GetSpriteByName(const std::string& imgName) const;
    AudioClipPtr GetAudioClipByName(const std::string& fileName) const;

    /// Whether the device's language needs the replacement fonts.
    bool GetTextFontChange() const;
    /// The replacement for a font; nothing when it is one already.
    std::optional<std::string> SetTextFont(const std::string& fontName) const;

    bool isUseArabic = false;

protected:
    void Awake() override;

private:
    void SetBundle(AssetBundle bundle, const std::string& bundleName);

    Ref<AssetBundleDownloader> _assetBundleDownloader;
    AssetBundle _assetBundle;
    ClipIndex _clipLengths;
    std::map<std::string, std::string> _stringDataDict;
    bool _init = false;
};

}  // namespace Vorla::Module::Localize
