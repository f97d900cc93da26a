#pragma once

#include "engine/core/callback.h"
#include "engine/core/service.h"
#include "engine/storage/zip_archive.h"
#include "module/localize/bundle_request_error.h"

namespace Engine {
struct HttpTransfer;
}

namespace Vorla::Module::Localize {

/// A language pack, read in place.
using AssetBundle = std::shared_ptr<const Engine::ZipArchive>;

/// A pack on its way. When it is done it has either a bundle or an error.
struct PackRequest {
    enum class Status { Retrieving, WaitingForWifi, Done };

    float Progress() const;

    Status status = Status::Retrieving;
    EDeliveryError error = EDeliveryError::NoError;
    AssetBundle bundle;
    std::shared_ptr<const Engine::HttpTransfer> download;
};

/// Hands out the packs that ship with the game or, when `pack_url` is set, downloads and keeps them.
class PackDelivery : public Engine::Service {
public:
    /// Clears away what a download that was cut short by a kill left.
    PackDelivery();

    /// Null when the pack is missing or damaged.
    static AssetBundle OpenShipped(const std::string& name);

    virtual std::shared_ptr<const PackRequest> Retrieve(const std::string& name);
    /// Asks whether mobile data may be used. A desktop never waits for Wi-Fi, and so never has to ask.
    virtual void ConfirmMobileData(Engine::Callback<bool> onAnswer) { onAnswer(true); }

    bool IsDownloaded(const std::string& name) const;
    bool Remove(const std::string& name) const;
    /// The bytes still to be downloaded, or -1 when that cannot be found out.
    void GetDownloadSize(const std::string& name, Engine::Callback<long> onSize);
};

}  // namespace Vorla::Module::Localize
