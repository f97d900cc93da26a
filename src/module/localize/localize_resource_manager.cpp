/*
 * Chooses the language pack for the device, opens it and looks up texts, pictures and clips in it.
 * LoadBundleProcess or LoadShippedPack brings a pack in, and SetBundle is the one place that swaps
 * it along with the state that depends on it. After LoadBundleProcess the string table must still
 * be read with LoadTextDataFromBundle before GetStringByKey can find anything; LoadShippedPack
 * does that itself. The default strings need no pack.
 */
#include "module/localize/localize_resource_manager.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/platform/system_language.h"
#include "engine/storage/preferences.h"
#include "module/localize/default_text.h"
#include "module/localize/xml_manager.h"
#include "module/native/app_info.h"

namespace Vorla::Module::Localize {
namespace {

constexpr std::string_view kPacks[] = {"arabic",     "chinese",    "english",   "french",
                                       "german",     "indonesian", "japanese",  "korean",
                                       "portuguese", "spanish",    "vietnamese"};

std::string LookUp(const std::map<std::string, std::string>& table, const std::string& key) {
    const auto found = table.find(key);
    if (found == table.end()) {
        ReportMissing("string", key);
        return "";
    }
    std::string text = found->second;
    // The tables spell a line break as a backslash and an "n". These two characters become one, so
    // the four characters a\nb end up as three.
    for (std::size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, 1, '\n');
    return text;
}

}  // namespace

std::string FormatText(const std::string& format, const std::vector<std::string>& values) {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& value : values) arguments.push_back(value);
    try {
        // "{0}/{1}" with "3" and "5" gives "3/5". With only "3" the second placeholder throws, and
        // the caller gets the format unfilled.
        return fmt::vformat(format, arguments);
    } catch (const fmt::format_error& error) {
        Log::Error("cannot fill in \"{}\": {}", format, error.what());
        return format;
    }
}

void LocalizeResourceManager::Awake() {
    PersistentSingleton::Awake();
    Log::Info("local awake");
    // LoadBundleProcess uses this downloader for a delivery, so it must not run before Awake.
    _assetBundleDownloader = GetNode()->Add<AssetBundleDownloader>();
}

void LocalizeResourceManager::LoadBundleProcess(Callback<float> onProgress,
                                                Callback<bool, const bundleRequestError&> onResult) {
    const std::string language = DeviceLanguage();
    const std::string bundleName = GetAssetBundleNameByLanguage(language);
    const bool isDebug = Native::AppInfo::IsDebug();
    Log::Info("#: Device Language : <b>{0}</b> => Download Bundle : <b>{1}</b>", LanguageTitle(language),
              bundleName);
    Log::Info("#: isDebugBuild : <b>{0}</b>", isDebug ? "True" : "False");
    // A debug build takes the shipped pack and answers before this call returns, without any
    // progress.
    if (isDebug) {
        SetBundle(GetStreamingAssetBundle(bundleName), bundleName);
        onResult(HasAssetBundle(), bundleRequestError());
        return;
    }

    Log::Info("Load Assetbundle Android");
    // Everything is captured by value, because the delivery can end frames after this function has
    // returned.
    const Action retrieve = Bind([this, bundleName, onProgress, onResult] {
        _assetBundleDownloader->LoadAssetBundle(
            bundleName, onProgress,
            Bind([this, bundleName, onResult](AssetBundle bundle, const bundleRequestError& error) {
                if (bundle) {
                    SetBundle(std::move(bundle), bundleName);
                } else {
                    // The English pack steps in, but the error is still passed on: after a
                    // NetworkError the listener can get true together with that error.
                    LoadStreamingAssetDefault();
                }
                onResult(HasAssetBundle(), error);
            }));
    });

    const std::string prev = GetPrevBundleName();
    // Only a stored pack of another language has to be removed first; otherwise the delivery
    // starts right away.
    if (prev == bundleName || !_assetBundleDownloader->IsDownloaded(prev)) return retrieve();
    _assetBundleDownloader->RemoveAssetBundle(prev, Bind([bundleName, retrieve](bool isRemoved) {
                                                  // If the removal fails, the saved name stays as it
                                                  // is and the new pack is fetched all the same.
                                                  if (isRemoved) SaveBundleName(bundleName);
                                                  retrieve();
                                              }));
}

void LocalizeResourceManager::LoadShippedPack() {
    const std::string bundleName = GetAssetBundleNameByLanguage(DeviceLanguage());
    // Opened directly, not through GetStreamingAssetBundle, so the saved pack name is left alone.
    // There is no fallback to English here.
    SetBundle(PackDelivery::OpenShipped(bundleName), bundleName);
    if (!HasAssetBundle()) ReportMissing("pack", bundleName);
    LoadTextDataFromBundle(kStringTable);
}

bool LocalizeResourceManager::LoadStreamingAssetDefault() {
    SetBundle(GetStreamingAssetBundle(DEFAULT_LANGAUGE), DEFAULT_LANGAUGE);
    return HasAssetBundle();
}

void LocalizeResourceManager::SetBundle(AssetBundle bundle, const std::string& bundleName) {
    _assetBundle = std::move(bundle);
    // A new pack may have its string table read again.
    _init = false;
    // Cleared first, so that a null pack, or one without an index, offers no clips of the pack
    // before it.
    _clipLengths.clear();
    if (_assetBundle) _clipLengths = ParseClipIndex(_assetBundle->Read(kClipIndexPath).value_or(""));
    isUseArabic = bundleName == "arabic";
}

std::string LocalizeResourceManager::GetAssetBundleNameByLanguage(const std::string& language) {
    if (language == "chinesesimplified") return "chinese";
    // The match is exact: "korean" stays, while "italian" has no pack and becomes "english".
    return std::ranges::count(kPacks, language) > 0 ? language : DEFAULT_LANGAUGE;
}

AssetBundle LocalizeResourceManager::GetStreamingAssetBundle(const std::string& bundleName) {
    Log::Info("Load Assetbundle StreamingAssets");
    AssetBundle bundle = PackDelivery::OpenShipped(bundleName);
    if (bundle) SaveBundleName(bundleName);
    return bundle;
}

std::string LocalizeResourceManager::GetPrevBundleName() {
    return Use<Preferences>().GetString(ASSET_BUNDLE_KEY);
}

void LocalizeResourceManager::SaveBundleName(const std::string& bundleName) {
    Use<Preferences>().SetString(ASSET_BUNDLE_KEY, bundleName);
}

void LocalizeResourceManager::LoadTextDataFromBundle(const std::string& stringDataName) {
    if (_init || !HasAssetBundle()) return;
    // Set before reading, so a pack without the table is reported once and not tried again until
    // SetBundle. A call without a pack returns earlier and leaves the flag unset.
    _init = true;
    if (const auto xml = GetTextAssetByName(stringDataName)) {
        XmlManager::ReadXmlToDicString(*xml, _stringDataDict);
        Log::Info("{}: {} texts in {} bytes", stringDataName, _stringDataDict.size(), xml->size());
    } else {
        Log::Error("Can not found TextAsset : " + stringDataName);
    }
}

std::optional<std::string> LocalizeResourceManager::GetTextAssetByName(const std::string& fileName) const {
    return _assetBundle ? _assetBundle->Read(fileName + ".xml") : std::nullopt;
}

std::string LocalizeResourceManager::GetStringByKey(const std::string& key) const {
    return LookUp(_stringDataDict, key);
}

std::string LocalizeResourceManager::GetDefaultStringByKey(const std::string& key) const {
    // Reads and parses the file anew at each call.
    return LookUp(DefaultText::Load().GetLocalData(), key);
}

TexturePtr LocalizeResourceManager::GetTextureFromAssetBundle(const std::string& imgName) const {
    return _assetBundle ? Texture::Decode(_assetBundle->Read(imgName + ".png").value_or("")) : nullptr;
}

Sprite LocalizeResourceManager::GetSpriteByName(const std::string& imgName) const {
    const TexturePtr texture = GetTextureByName(imgName);
    return texture ? Sprite::FromTexture(texture) : Sprite();
}

AudioClipPtr LocalizeResourceManager::GetAudioClipByName(const std::string& fileName) const {
    const auto length = _clipLengths.find(fileName);
    // The index decides: a clip that it lacks gives null even if the pack has its file. Since the
    // index is empty without a pack, the reader below never holds a null one.
    if (length == _clipLengths.end()) return nullptr;
    // The reader keeps its own handle to the pack, so the clip still reads from the right one
    // after SetBundle has put another in place.
    return AudioClip::FromBytes(fileName, length->second, [bundle = _assetBundle, fileName] {
        return bundle->Read(ClipPath(fileName)).value_or("");
    });
}

bool LocalizeResourceManager::GetTextFontChange() const {
    // Goes by the device's language, not by the loaded pack, so the answer stays the same when
    // English has stepped in.
    const std::string pack = GetAssetBundleNameByLanguage(DeviceLanguage());
    return pack != "english" && pack != "korean";
}

std::optional<std::string> LocalizeResourceManager::SetTextFont(const std::string& fontName) const {
    // Nothing for a replacement font makes a second pass over the same text harmless.
    if (fontName.find("NotoSans") != std::string::npos) return std::nullopt;
    return fontName == "nubariBold" || fontName == "nubariBlack" ? "NotoSans-Bold" : "NotoSans-Regular";
}

}  // namespace Vorla::Module::Localize
