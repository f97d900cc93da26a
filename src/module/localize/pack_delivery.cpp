#include "module/localize/pack_delivery.h"

#include "engine/core/paths.h"
#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "engine/platform/system_language.h"
#include "engine/prelude.h"
#include "engine/storage/files.h"

namespace Vorla::Module::Localize {
namespace {

namespace fs = std::filesystem;
using enum EDeliveryError;

constexpr float kSizeTimeout = 10;
constexpr std::size_t kLargestPack = std::size_t{128} << 20;

std::string PackFile(const std::string& name) {
    return "packs/" + name + ".zip";
}

// Empty when the packs ship with the game.
std::string PackUrl(const std::string& name) {
    const std::string base = Use<Settings>().GetString("pack_url");
    return base.empty() ? base : base + (base.ends_with('/') ? "" : "/") + name + ".zip";
}

AssetBundle OpenIntact(const fs::path& file) {
    AssetBundle bundle = ZipArchive::Open(file);
    return bundle && bundle->IsIntact() ? bundle : nullptr;
}

void Finish(PackRequest& request, AssetBundle bundle, EDeliveryError errorWithoutIt) {
    request.error = bundle ? NoError : errorWithoutIt;
    request.bundle = std::move(bundle);
    request.status = PackRequest::Status::Done;
}

// Only a pack that has been read through is stored.
EDeliveryError Install(const HttpResponse& response, const fs::path& file) {
    if (response.status == 404 || response.status == 410) return BundleUnavailable;
    if (response.status == 401 || response.status == 403) return AccessDenied;
    if (!response.Ok()) return NetworkError;
    if (const auto pack = ZipArchive::View(response.body); !pack || !pack->IsIntact())
        return AssetBundleLoadingError;

    const std::error_code error = ReplaceFile(file, response.body);
    if (!error) return NoError;
    Log::Error("cannot save {}: {}", file.string(), error.message());
    return error == std::errc::no_space_on_device ? InsufficientStorage : InternalError;
}

}  // namespace

float PackRequest::Progress() const {
    return download ? download->progress : 0;
}

AssetBundle PackDelivery::OpenShipped(const std::string& name) {
    return OpenIntact(Paths::Assets() / PackFile(name));
}

std::shared_ptr<const PackRequest> PackDelivery::Retrieve(const std::string& name) {
    const auto request = std::make_shared<PackRequest>();
    const std::string url = PackUrl(name);
    if (url.empty()) {
        std::error_code ignored;
        const bool isThere = fs::exists(Paths::Assets() / PackFile(name), ignored);
        Finish(*request, OpenShipped(name), isThere ? AssetBundleLoadingError : BundleUnavailable);
        return request;
    }

    const fs::path file = Paths::Data() / PackFile(name);
    if (IsDownloaded(name)) {
        if (AssetBundle stored = OpenIntact(file)) {
            Finish(*request, std::move(stored), NoError);
            return request;
        }
        Log::Warning("{} is damaged and is fetched again", file.string());
        Remove(name);
    }

    HttpRequest download = HttpRequest::Get(url, 0);
    download.largestAnswer = kLargestPack;
    request->download =
        Use<Http>().Send(download, Bind([request, file](const HttpResponse& response) {
                             const EDeliveryError error = Install(response, file);
                             if (error != NoError) return Finish(*request, nullptr, error);
                             Finish(*request, ZipArchive::Open(file), AssetBundleLoadingError);
                         }));
    return request;
}

bool PackDelivery::IsDownloaded(const std::string& name) const {
    std::error_code ignored;
    return IsLanguageName(name) && fs::exists(Paths::Data() / PackFile(name), ignored);
}

bool PackDelivery::Remove(const std::string& name) const {
    std::error_code error;
    if (IsDownloaded(name)) fs::remove(Paths::Data() / PackFile(name), error);
    return !error;
}

void PackDelivery::GetDownloadSize(const std::string& name, Callback<long> onSize) {
    const std::string url = PackUrl(name);
    if (url.empty() || IsDownloaded(name)) return onSize(0);
    Use<Http>().Send(HttpRequest::Head(url, kSizeTimeout), Bind([onSize](const HttpResponse& response) {
                         onSize(response.Ok() ? response.contentLength : -1);
                     }));
}

}  // namespace Vorla::Module::Localize
