#pragma once

#include "engine/net/http_message.h"
#include "engine/render/sprite.h"
#include "module/core/singleton.h"
#include "shell/server/records.h"

namespace Vorla::Module::Server {

/// The client of the maker's web service. Each request returns at once and calls back later, with null when
/// there is no answer. Where the service fails, the last good answer or the built-in one stands in.
class ServerManager : public Core::PersistentSingleton<ServerManager> {
public:
    template <class Response>
    using OnAnswer = Callback<const Response*>;

    void InitRequest(OnAnswer<InitResponse> callback);
    void MoreAppRequest(int count, OnAnswer<MoreAppResponse> callback);
    /// No stored answer can stand in for a later page: when one fails, the callback gets null and
    /// `moreAppResponse` stays as it was.
    void MoreAppRequest(int count, const std::string& lastKey, OnAnswer<MoreAppResponse> callback);
    void ReviewRequest(int rateCount, const std::string& text, OnAnswer<ReviewResponse> callback);
    void LogShowRequest(int home, int list, int banner, int popup, const std::string& popupPackage,
                        OnAnswer<LogResponse> callback = {});
    void LogClickRequest(int home, int list, int banner, int popup, const std::string& clickPackage,
                         OnAnswer<LogResponse> callback = {});
    void LogEventRequest(const std::string& eventName, const std::string& type,
                         OnAnswer<LogResponse> callback = {});

    /// Through the picture cache. Without a picture the callback gets null, or an empty sprite.
    void DownloadTexture(const std::string& url, Callback<TexturePtr> downloadResult);
    void DownloadSprite(const std::string& url, Callback<Sprite> downloadResult);

    /// The init answer's data; without any, a record in which everything is off.
    const InitData& Config() const;
    /// The service's clock, carried forward by the game's.
    std::int64_t CurrentTimeMS() const;

    bool ShowLog() const { return _showLog; }
    void SetShowLog(bool showLog) { _showLog = showLog; }
    int VersionCode() const { return _versionCode; }
    void SetVersionCode(int versionCode) { _versionCode = versionCode; }

    static std::string PackageName();
    static std::string AppVersion();
    static std::string Language();
    static std::string OS() { return "android"; }
    static std::string SERVER();

    std::optional<InitResponse> initResponse;
    std::optional<MoreAppResponse> moreAppResponse;
    /// Set for good once any request has failed.
    bool isUseLocalData = false;

private:
    struct Request {
        std::string path;
        HttpForm form;
        /// Names the cache file and the built-in answers; empty for an answer that is not kept.
        std::string cacheName = {};
        bool canFallBack = true;
    };

    HttpForm CreateBaseWWWForm() const;
    static HttpForm CreateLogBaseWWWForm();
    static HttpForm CreatePlacesForm(int home, int list, int banner, int popup);

    template <class Response>
    void RequestToServer(Request request, OnAnswer<Response> responseFromServer);
    template <class Response>
    Routine CWaitForResponse(Request request, OnAnswer<Response> responseFromServer);

    double _initTime = 0;
    bool _showLog = false;
    int _versionCode = 0;
};

}  // namespace Vorla::Module::Server
