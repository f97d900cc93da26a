#include "module/localize/pack_delivery.h"

#include <algorithm>
#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/clip_check.h"
#include "engine/core/paths.h"
#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "engine/platform/system_language.h"
#include "engine/prelude.h"
#include "engine/storage/files.h"
#include "module/localize/localize_resource_manager.h"
#include "module/localize/xml_manager.h"

namespace Vorla::Module::Localize {
namespace {

namespace fs = std::filesystem;
using enum EDeliveryError;

constexpr float kSizeTimeout = 10;
/// Every pack holds what this one does.
constexpr char kReferencePack[] = "english";
constexpr long kMostEntriesPerExpected = 4;
constexpr std::size_t kLargestPack = std::size_t{128} << 20;
/// Real seconds that a download may take in all, so that the splash gives way to the title in good time
/// whatever the server does. A pack that takes longer is fetched again at the next start.
constexpr float kMostPackSeconds = 15;
/// Bytes a second. A server slower than this on average, which may be one that holds the splash on purpose,
/// fails the download.
constexpr std::size_t kSlowestPackPace = std::size_t{8} << 10;

constexpr char kPacks[] = "packs";

std::string PackFile(const std::string& name) {
    return std::string(kPacks) + "/" + name + ".zip";
}

// Empty when the packs ship with the game.
std::string PackUrl(const std::string& name) {
    const std::string base = Use<Settings>().GetString("pack_url");
    return base.empty() ? base : base + (base.ends_with('/') ? "" : "/") + name + ".zip";
}

std::set<std::string> TableKeys(const ZipArchive& pack) {
    std::set<std::string> keys;
    const auto xml = pack.Read(std::string(LocalizeResourceManager::kStringTable) + ".xml");
    if (!xml) return keys;
    for (const XmlManager::Row& row : XmlManager::ReadRows(*xml).value_or(std::vector<XmlManager::Row>())) {
        keys.insert(row.name);
    }
    return keys;
}

// A pack can be whole and still not be one of ours, by a mistake of its server: it must hold every text and
// clip that the English pack that ships with the game holds. It would otherwise be kept, and used, for good.
bool HoldsWhatTheGameUses(const ZipArchive& pack) {
    const AssetBundle reference = ZipArchive::Open(Paths::Assets() / PackFile(kReferencePack));
    if (!reference) return !TableKeys(pack).empty();
    const std::vector<std::string> names = reference->Names();
    if (std::ssize(pack.Names()) > kMostEntriesPerExpected * std::ssize(names)) return false;
    for (const std::string& name : names) {
        const auto entry = pack.Read(name);
        if (!entry || entry->empty()) return false;
    }
    return std::ranges::includes(TableKeys(pack), TableKeys(*reference));
}

// Every clip that the game may ask for plays as long as the pack's index says: a clip that does not decode
// would go unheard for good, since its pack is kept.
bool ClipsDecode(const ZipArchive& pack) {
    const AssetBundle reference = ZipArchive::Open(Paths::Assets() / PackFile(kReferencePack));
    const ClipIndex lengths = ParseClipIndex(pack.Read(kClipIndexPath).value_or(""));
    if (reference) {
        for (const auto& entry : ParseClipIndex(reference->Read(kClipIndexPath).value_or(""))) {
            if (!lengths.contains(entry.first)) return false;
        }
    }
    return std::ranges::all_of(lengths, [&pack](const auto& entry) {
        const auto bytes = pack.Read(ClipPath(entry.first));
        return bytes && DecodesWhole(*bytes, entry.second);
    });
}

// A pack that the game fetched is also played through before it is used.
bool IsUsable(const ZipArchive& pack, bool isFetched) {
    return pack.IsIntact() && HoldsWhatTheGameUses(pack) && (!isFetched || ClipsDecode(pack));
}

AssetBundle OpenIntact(const fs::path& file, bool isFetched) {
    AssetBundle bundle = ZipArchive::Open(file);
    return bundle && IsUsable(*bundle, isFetched) ? bundle : nullptr;
}

void Finish(PackRequest& request, AssetBundle bundle, EDeliveryError errorWithoutIt) {
    request.error = bundle ? NoError : errorWithoutIt;
    request.bundle = std::move(bundle);
    request.status = PackRequest::Status::Done;
}

// Only a pack that has been read through is stored.
EDeliveryError Install(const HttpResponse& response, const std::string& file) {
    if (response.status == 404 || response.status == 410) return BundleUnavailable;
    if (response.status == 401 || response.status == 403) return AccessDenied;
    if (!response.Ok()) return NetworkError;
    if (const auto pack = ZipArchive::View(response.body); !pack || !IsUsable(*pack, true))
        return AssetBundleLoadingError;

    const std::error_code error = ReplaceFileBelow(Paths::Data(), file, response.body);
    if (!error) return NoError;
    Log::Error("cannot save {}: {}", (Paths::Data() / file).string(), error.message());
    return error == std::errc::no_space_on_device ? InsufficientStorage : InternalError;
}

}  // namespace

PackDelivery::PackDelivery() {
    RemoveAbandonedDrafts(Paths::Data(), kPacks);
}

float PackRequest::Progress() const {
    return download ? download->progress : 0;
}

AssetBundle PackDelivery::OpenShipped(const std::string& name) {
    return OpenIntact(Paths::Assets() / PackFile(name), false);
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
        if (AssetBundle stored = OpenIntact(file, true)) {
            Finish(*request, std::move(stored), NoError);
            return request;
        }
        Log::Warning("{} is damaged and is fetched again", file.string());
        Remove(name);
    }

    HttpRequest download = HttpRequest::Get(url, kMostPackSeconds);
    download.largestAnswer = kLargestPack;
    download.slowestPace = kSlowestPackPace;
    request->download =
        Use<Http>().Send(download, Bind([request, name, file](const HttpResponse& response) {
                             const EDeliveryError error = Install(response, PackFile(name));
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
    return !IsLanguageName(name) || !RemoveFileBelow(Paths::Data(), PackFile(name));
}

void PackDelivery::GetDownloadSize(const std::string& name, Callback<long> onSize) {
    const std::string url = PackUrl(name);
    if (url.empty() || IsDownloaded(name)) return onSize(0);
    Use<Http>().Send(HttpRequest::Head(url, kSizeTimeout), Bind([onSize](const HttpResponse& response) {
                         onSize(response.Ok() ? response.contentLength : -1);
                     }));
}

}  // namespace Vorla::Module::Localize
