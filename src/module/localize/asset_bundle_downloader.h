#pragma once

#include "engine/scene/component.h"
#include "module/localize/pack_delivery.h"

namespace Vorla::Module::Localize {

/// Follows a language pack's delivery from frame to frame.
class AssetBundleDownloader : public Engine::Component {
public:
    using OnProgress = Engine::Callback<float>;
    /// The bundle is null when the delivery has failed.
    using OnBundle = Engine::Callback<AssetBundle, const bundleRequestError&>;

    void LoadAssetBundle(const std::string& bundleName, OnProgress onProgress, OnBundle onResult);
    Engine::Routine CLoadAssetBundleAOS(std::string assetBundleName, OnProgress onProgress,
                                        OnBundle onResult);

    bool IsDownloaded(const std::string& assetBundleName) const;
    void RemoveAssetBundle(const std::string& assetBundleName, const Engine::Callback<bool>& onResult);
    /// In bytes, or -1.
    Engine::Routine CGetDownloadSize(std::string assetBundleName, Engine::Callback<long> onResult);

private:
    Engine::Routine CWaitForWifiOrLeave(std::shared_ptr<const PackRequest> request);
};

}  // namespace Vorla::Module::Localize
