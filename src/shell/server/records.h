#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The web service's answers. Fields carry their names on the wire; what an answer lacks stays 0 or empty,
/// which means off. Switches are on when they are 1. Times and intervals are in milliseconds.
namespace Vorla::Module::Server {

struct ResponseBase {
    bool Accepted() const { return success == "true"; }

    std::string success;
};

struct UseMores {
    int youtube = 0;
    int home_apps = 0;
    int more_apps = 0;
};

struct UseAdmob {
    int banner = 0;
    int interstitial = 0;
};

struct MaintenanceInfo {
    std::int64_t start_date = 0;
    std::int64_t end_date = 0;
};

struct NoticeInfo {
    std::string tbl_key;
    std::string text;
    std::int64_t interval = 0;
};

struct App {
    std::string tbl_key;
    int view_order = 0;
    std::string package_name;
    std::string apple_id;
    std::string img_url;
    std::string ad_name;
};

struct Popup {
    int view_order = 0;
    std::string package_name;
    std::string apple_id;
    std::string img_url;
    std::string img_text;
    /// A new value restarts the rotation.
    std::int64_t fix_date = 0;
};

struct AffiliateEvent {
    std::string tbl_key;
    std::string event_name;
    std::int64_t interval = 0;
    std::string event_link;
    std::string img_url;
    std::string btn_text;
    /// A new value shows the event again.
    std::int64_t fix_date = 0;
};

struct Youtube {
    std::string link;
    std::string img;
};

struct LocalPush {
    std::string tbl_key;
    std::int64_t duration = 0;
    std::int64_t renew_time = 0;
    std::string title;
    std::string text;
};

struct Init {
    std::string version;
    int code = 0;
    std::string force_version;
    int force_code = 0;
    int use_popup = 0;
    /// A new value shows the next popup.
    std::int64_t reset_popup = 0;
    std::int64_t admob_interval = 0;
    std::string store_link;
    UseMores use_mores;
    UseAdmob use_admob;
    int maintenance = 0;
    MaintenanceInfo maintenance_info;
    NoticeInfo notice_info;
    std::vector<AffiliateEvent> event_info;
};

struct InitData {
    std::string service_url;
    std::string privacy_url;
    std::int64_t time = 0;
    Init init;
    std::vector<App> apps;
    std::vector<Popup> popup;
    Youtube youtube;
    std::vector<LocalPush> localpush;
    /// On when the terms and the privacy policy need consent.
    int personalInfoGet = 0;
};

struct InitResponse : ResponseBase {
    std::optional<InitData> data;
};

struct Banner {
    std::string tbl_key;
    int view_order = 0;
    std::string package_name;
    std::string apple_id;
    std::string img_text;
    std::string img_url;
};

struct MoreAppData {
    std::int64_t time = 0;
    /// Asks for the next page; empty on the last one.
    std::string last_key;
    std::vector<App> apps;
    int use_banner = 0;
    std::vector<Banner> banners;
    std::string web_site;
};

struct MoreAppResponse : ResponseBase {
    std::optional<MoreAppData> data;
};

struct ReviewResponse : ResponseBase {
    std::string data;
};

struct LogResponse : ResponseBase {
    std::string data;
};

/// For the four answers above. Empty when the text is not a JSON object or a field has the wrong type.
template <class Response>
std::optional<Response> ParseResponse(std::string_view json);

/// Whether an error's body says that the service does not know this app.
bool SaysAppNotFound(std::string_view errorBody);

}  // namespace Vorla::Module::Server
