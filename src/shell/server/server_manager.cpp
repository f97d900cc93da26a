/*
 * Posts forms to the web service and hands each caller a parsed answer. Public requests build a
 * form and pass through RequestToServer to CWaitForResponse, which waits, parses and stores a good
 * answer, or on failure may turn to the last stored one and then to the built-in one. The init and
 * more-app answers are kept in members before the caller hears of them, and Config and
 * CurrentTimeMS read the kept init answer. Pictures go through WebTextureCache.
 */
#include "shell/server/server_manager.h"

#include <limits>

#include "engine/core/paths.h"
#include "engine/core/settings.h"
#include "engine/net/http.h"
#include "engine/platform/system_language.h"
#include "engine/storage/file_store.h"
#include "module/native/app_info.h"
#include "shell/server/web_texture_cache.h"

namespace Vorla::Module::Server {
namespace {

constexpr float kTimeout = 5;
constexpr char kFirstPage[] = "0";

std::string CacheFile(const std::string& name) {
    return "server_data_" + name + ".json";
}

void SaveServerData(std::string data, const std::string& name) {
    if (!name.empty()) Use<FileStore>().Write(CacheFile(name), std::move(data));
}

// The last good answer, or else the built-in one.
template <class Response>
std::optional<Response> LoadServerData(const std::string& name) {
    if (name.empty()) return std::nullopt;
    if (const auto cached = Use<FileStore>().Read(CacheFile(name))) {
        // A stored answer that no longer parses is set aside, and the built-in one takes its
        // place.
        if (auto answer = ParseResponse<Response>(*cached)) return answer;
        Use<FileStore>().SetAside(CacheFile(name));
    }

    const std::string language = DeviceLanguage() == "korean" ? "korean" : "english";
    // For init on a device set to Japanese this is server/server_data_init_english.json.
    const std::string asset = "server/" + CacheFile(name + "_" + language);
    const auto builtIn = ReadFile(Paths::Assets() / asset);
    if (!builtIn) {
        ReportMissing("file", asset);
        return std::nullopt;
    }
    // Stored under the name without the language, so the next failure finds it in the store and
    // does not choose a language again.
    SaveServerData(*builtIn, name);
    return ParseResponse<Response>(*builtIn);
}

template <class Response>
std::optional<Response> Copy(const Response* answer) {
    return answer ? std::optional(*answer) : std::nullopt;
}

}  // namespace

template <class Response>
void ServerManager::RequestToServer(Request request, OnAnswer<Response> responseFromServer) {
    StartRoutine(CWaitForResponse<Response>(std::move(request), std::move(responseFromServer)));
}

// The request and the callback are taken by value because the coroutine outlives the call that
// started it.
template <class Response>
Routine ServerManager::CWaitForResponse(Request request, OnAnswer<Response> responseFromServer) {
    const std::string url = SERVER() + request.path;
    if (_showLog) Log::Info("<color=blue>Request :</color> url:{}\n{}", url, request.form.Encoded());
    Signal answered;
    const auto transfer = Use<Http>().Send(HttpRequest::Post(url, request.form, kTimeout), answered);
    co_await answered;

    const HttpResponse& response = transfer->response;
    if (response.Ok()) {
        if (_showLog) Log::Info("<color=green>Response :</color> " + response.body);
        if (const auto answer = ParseResponse<Response>(response.body)) {
            // The pointer is good only during the call; whoever needs the answer later copies it,
            // as InitRequest does. Being readable is enough here, and what success says is left to
            // the caller.
            responseFromServer(&*answer);
            SaveServerData(response.body, request.cacheName);
            co_return;
        }
    }

    // Running without a service is no error.
    if (!SERVER().empty()) {
        Log::Error("<color=red>Error :</color> " +
                   (response.Ok() ? "The answer cannot be read" : response.error));
    }
    std::optional<Response> fallback;
    // When the service says it does not know the app, nothing stored is used and the caller gets
    // null. Any other failure, an unreadable answer included, marks the data as local.
    if (response.Ok() || !SaysAppNotFound(response.body)) {
        isUseLocalData = true;
        if (request.canFallBack) fallback = LoadServerData<Response>(request.cacheName);
    }
    responseFromServer(fallback ? &*fallback : nullptr);
}

void ServerManager::InitRequest(OnAnswer<InitResponse> callback) {
    RequestToServer<InitResponse>({"/rpc/mobile/nubari/main/init/v2/", CreateBaseWWWForm(), "init"},
                                  Bind([this, callback](const InitResponse* answer) {
                                      // Taken when the answer comes in, because CurrentTimeMS adds
                                      // the time passed since then to the answer's own time. The
                                      // members are set before the callback so that it can already
                                      // use Config().
                                      _initTime = Time::UnscaledNow();
                                      initResponse = Copy(answer);
                                      callback(answer);
                                  }));
}

void ServerManager::MoreAppRequest(int count, OnAnswer<MoreAppResponse> callback) {
    MoreAppRequest(count, kFirstPage, std::move(callback));
}

void ServerManager::MoreAppRequest(int count, const std::string& lastKey,
                                   OnAnswer<MoreAppResponse> callback) {
    const bool isFirstPage = lastKey == kFirstPage;
    const HttpForm form = CreateBaseWWWForm().Add("count", count).Add("last_key", lastKey);
    RequestToServer<MoreAppResponse>({"/rpc/mobile/nubari/main/more_app/v2/", form, "more_app", isFirstPage},
                                     Bind([this, callback, isFirstPage](const MoreAppResponse* answer) {
                                         // A later page that fails leaves the earlier answer in
                                         // place, while a first page without any answer clears it.
                                         if (isFirstPage || (answer && answer->data))
                                             moreAppResponse = Copy(answer);
                                         callback(answer);
                                     }));
}

void ServerManager::ReviewRequest(int rateCount, const std::string& text, OnAnswer<ReviewResponse> callback) {
    const HttpForm form = CreateBaseWWWForm().Add("rate_count", rateCount).Add("text", text);
    RequestToServer<ReviewResponse>({"/rpc/mobile/nubari/main/review", form}, std::move(callback));
}

void ServerManager::LogShowRequest(int home, int list, int banner, int popup, const std::string& popupPackage,
                                   OnAnswer<LogResponse> callback) {
    const HttpForm form = CreatePlacesForm(home, list, banner, popup).Add("popup_package", popupPackage);
    RequestToServer<LogResponse>({"/rpc/mobile/advertise/show", form}, std::move(callback));
}

void ServerManager::LogClickRequest(int home, int list, int banner, int popup,
                                    const std::string& clickPackage, OnAnswer<LogResponse> callback) {
    const HttpForm form = CreatePlacesForm(home, list, banner, popup).Add("click_package", clickPackage);
    RequestToServer<LogResponse>({"/rpc/mobile/advertise/click", form}, std::move(callback));
}

void ServerManager::LogEventRequest(const std::string& eventName, const std::string& type,
                                    OnAnswer<LogResponse> callback) {
    const HttpForm form = CreateLogBaseWWWForm().Add("event_name", eventName).Add("type", type);
    RequestToServer<LogResponse>({"/rpc/mobile/advertise/event", form}, std::move(callback));
}

void ServerManager::DownloadTexture(const std::string& url, Callback<TexturePtr> downloadResult) {
    if (_showLog) Log::Info("<color=blue>GetTexture :</color> " + url);
    if (url.empty()) return downloadResult(nullptr);
    const auto onTexture = Bind([this, url, downloadResult](bool usedCache, const TexturePtr& texture) {
        if (_showLog) Log::Info("<color=green>{} :</color> {}", usedCache ? "Cache" : "Download", url);
        downloadResult(texture);
    });
    StartRoutine(WebTextureCache::Instance()->CGetTexture(url, onTexture));
}

void ServerManager::DownloadSprite(const std::string& url, Callback<Sprite> downloadResult) {
    // The texture is fetched first so that the cache can hold it, and is then ignored here: the
    // sprite is asked of the cache by its address. This step also runs when the download gave no
    // texture.
    DownloadTexture(
        url, Bind([url, downloadResult] { WebTextureCache::Instance()->GetSprite(url, downloadResult); }));
}

const InitData& ServerManager::Config() const {
    // Lets callers read settings before any answer is in: all switches are then 0. It is static
    // because a reference to it is returned.
    static const InitData allOff;
    return initResponse && initResponse->data ? *initResponse->data : allOff;
}

std::int64_t ServerManager::CurrentTimeMS() const {
    // The tolerance keeps a small rounding error from cutting off a whole millisecond.
    const auto passed =
        static_cast<std::int64_t>((Time::UnscaledNow() - _initTime + Time::kTolerance) * 1000);
    // Capping the server's time first keeps the sum from overflowing. A time of 1000 with 250
    // passed gives 1250; the largest possible time stays at the largest value.
    return std::min(Config().time, std::numeric_limits<std::int64_t>::max() - passed) + passed;
}

std::string ServerManager::PackageName() {
    return Native::AppInfo::kPackageName;
}

std::string ServerManager::AppVersion() {
    return Native::AppInfo::Version();
}

std::string ServerManager::Language() {
    return DeviceLanguage();
}

std::string ServerManager::SERVER() {
    std::string base =
        Use<Settings>().GetString(Native::AppInfo::IsDebug() ? "debug_service_url" : "service_url");
    // Request paths begin with a slash, so one at the end is dropped. An empty setting stays
    // empty, which CWaitForResponse takes as running without a service.
    if (base.ends_with('/')) base.pop_back();
    return base;
}

HttpForm ServerManager::CreateBaseWWWForm() const {
    return HttpForm()
        .Add("package_name", PackageName())
        .Add("os", OS())
        .Add("language", Language())
        .Add("version", AppVersion())
        .Add("code", _versionCode);
}

// The advertising paths use other field names than CreateBaseWWWForm: package for package_name,
// and country for the language.
HttpForm ServerManager::CreateLogBaseWWWForm() {
    return HttpForm().Add("package", PackageName()).Add("os", OS()).Add("country", Language());
}

HttpForm ServerManager::CreatePlacesForm(int home, int list, int banner, int popup) {
    return CreateLogBaseWWWForm()
        .Add("home", home)
        .Add("list", list)
        .Add("banner", banner)
        .Add("popup", popup);
}

}  // namespace Vorla::Module::Server
