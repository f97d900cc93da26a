/*
 * Turns a pack delivery, whose shared request changes its status over time, into routines that
 * look at it once a frame and report through callbacks. LoadAssetBundle starts the loading
 * routine, which hands over to the Wi-Fi routine while the delivery waits and gives its result
 * once, at the end. Checking for a pack and removing one need no routine and answer within the
 * call.
 */
#include "module/localize/asset_bundle_downloader.h"

#include "engine/prelude.h"

namespace Vorla::Module::Localize {

void AssetBundleDownloader::LoadAssetBundle(const std::string& bundleName, OnProgress onProgress,
                                            OnBundle onResult) {
    StartRoutine(CLoadAssetBundleAOS(bundleName, std::move(onProgress), std::move(onResult)));
}

Routine AssetBundleDownloader::CLoadAssetBundleAOS(std::string assetBundleName, OnProgress onProgress,
                                                   OnBundle onResult) {
    // A stored pack comes back already Done, so the loop is skipped and onProgress is not called.
    const std::shared_ptr<const PackRequest> request = Use<PackDelivery>().Retrieve(assetBundleName);
    while (request->status != PackRequest::Status::Done) {
        if (request->status == PackRequest::Status::WaitingForWifi) {
            Routine waiting = CWaitForWifiOrLeave(request);
            co_await waiting;
        }
        onProgress(request->Progress());
        co_await NextFrame();
    }
    if (request->error != EDeliveryError::NoError) {
        Log::Error("LoadAssetBundle Error : {0}", NameOf(request->error));
        co_await NextFrame();
    }
    onResult(request->bundle, AosBundleLoadErrorInfo(request->error));
}

Routine AssetBundleDownloader::CWaitForWifiOrLeave(std::shared_ptr<const PackRequest> request) {
    // Refusing quits the game. Accepting does nothing here, since the loop below ends when the
    // status changes.
    Use<PackDelivery>().ConfirmMobileData([](bool isAccepted) {
        if (!isAccepted) Application::Quit();
    });
    while (request->status == PackRequest::Status::WaitingForWifi) co_await NextFrame();
}

bool AssetBundleDownloader::IsDownloaded(const std::string& assetBundleName) const {
    return Use<PackDelivery>().IsDownloaded(assetBundleName);
}

void AssetBundleDownloader::RemoveAssetBundle(const std::string& assetBundleName,
                                              const Callback<bool>& onResult) {
    onResult(Use<PackDelivery>().Remove(assetBundleName));
}

Routine AssetBundleDownloader::CGetDownloadSize(std::string assetBundleName, Callback<long> onResult) {
    // Shared with the callback, so the slot outlives a routine that ends before the answer. The
    // loop asks whether there is a value, not what it is: 0 and -1 both end it.
    const auto size = std::make_shared<std::optional<long>>();
    Use<PackDelivery>().GetDownloadSize(assetBundleName, Bind([size](long bytes) { *size = bytes; }));
    while (!*size) co_await NextFrame();
    onResult(**size);
}

}  // namespace Vorla::Module::Localize
