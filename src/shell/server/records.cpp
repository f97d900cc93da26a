/*
 * Turns the service's JSON text into records. ParseResponse checks the outer object and starts a
 * Reader on it; the Fields overloads say which key goes to which member, and the Reader picks a
 * Read overload by the member's type, coming back to Fields for nested records. The readers of one
 * answer share a single validity flag. A missing or null value keeps its default, but one value of
 * the wrong type, however deep, rejects the whole answer.
 */
#include "shell/server/records.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace Vorla::Module::Server {
namespace {

using Json = nlohmann::json;

// Fills a record from one JSON object, and notes any value of the wrong type on the way.
class Reader {
public:
    // Holds references to the JSON and the flag, so both must outlive it. If the value is no
    // object, the flag is cleared and later lookups find nothing.
    Reader(const Json& object, bool& isValid) : _object(object), _isValid(isValid) {
        Require(object.is_object());
    }

    template <class Value>
    void operator()(const char* key, Value& value) const {
        const auto found = _object.find(key);
        if (found != _object.end() && !found->is_null()) Read(*found, value);
    }

private:
    // The flag can only go from true to false. The result is for this one condition, so good
    // fields after a bad one are still read.
    bool Require(bool condition) const {
        _isValid = _isValid && condition;
        return condition;
    }

    void Read(const Json& json, std::string& value) const {
        if (Require(json.is_string())) value = json.get<std::string>();
    }

    template <std::integral Number>
    void Read(const Json& json, Number& value) const {
        // The library parses numbers from 0 up as unsigned, so that form is tried first.
        // 3000000000 fits an int64 field but not an int, where it rejects the answer; a fraction
        // or a boolean fails as well.
        const bool fits = json.is_number_unsigned()
                              ? std::in_range<Number>(json.get<std::uint64_t>())
                              : json.is_number_integer() && std::in_range<Number>(json.get<std::int64_t>());
        if (Require(fits)) value = json.get<Number>();
    }

    template <class Record>
    void Read(const Json& json, std::vector<Record>& records) const {
        if (!Require(json.is_array())) return;
        for (const Json& item : json) {
            if (!item.is_null()) Read(item, records.emplace_back());
        }
    }

    template <class Record>
    void Read(const Json& json, std::optional<Record>& record) const {
        // The record is created before it is read, so even an empty object leaves it filled with
        // defaults. Only a missing or null value leaves the optional empty.
        Read(json, record.emplace());
    }

    template <class Record>
    void Read(const Json& json, Record& record) const {
        // Types without an overload above are taken for records. Their Fields overloads are
        // declared further down and are found through the Reader argument when the template is
        // instantiated.
        Fields(Reader(json, _isValid), record);
    }

    const Json& _object;
    bool& _isValid;
};

// A member added to a record must be listed in its Fields overload too, or it stays at its default
// without any error.
void Fields(const Reader& read, UseMores& mores) {
    read("youtube", mores.youtube);
    read("home_apps", mores.home_apps);
    read("more_apps", mores.more_apps);
}

void Fields(const Reader& read, UseAdmob& ads) {
    read("banner", ads.banner);
    read("interstitial", ads.interstitial);
}

void Fields(const Reader& read, MaintenanceInfo& window) {
    read("start_date", window.start_date);
    read("end_date", window.end_date);
}

void Fields(const Reader& read, NoticeInfo& notice) {
    read("tbl_key", notice.tbl_key);
    read("text", notice.text);
    read("interval", notice.interval);
}

void Fields(const Reader& read, App& app) {
    read("tbl_key", app.tbl_key);
    read("view_order", app.view_order);
    read("package_name", app.package_name);
    read("apple_id", app.apple_id);
    read("img_url", app.img_url);
    read("ad_name", app.ad_name);
}

void Fields(const Reader& read, Popup& popup) {
    read("view_order", popup.view_order);
    read("package_name", popup.package_name);
    read("apple_id", popup.apple_id);
    read("img_url", popup.img_url);
    read("img_text", popup.img_text);
    read("fix_date", popup.fix_date);
}

void Fields(const Reader& read, AffiliateEvent& event) {
    read("tbl_key", event.tbl_key);
    read("event_name", event.event_name);
    read("interval", event.interval);
    read("event_link", event.event_link);
    read("img_url", event.img_url);
    read("btn_text", event.btn_text);
    read("fix_date", event.fix_date);
}

void Fields(const Reader& read, Youtube& youtube) {
    read("link", youtube.link);
    read("img", youtube.img);
}

void Fields(const Reader& read, LocalPush& push) {
    read("tbl_key", push.tbl_key);
    read("duration", push.duration);
    read("renew_time", push.renew_time);
    read("title", push.title);
    read("text", push.text);
}

void Fields(const Reader& read, Init& init) {
    read("version", init.version);
    read("code", init.code);
    read("force_version", init.force_version);
    read("force_code", init.force_code);
    read("use_popup", init.use_popup);
    read("reset_popup", init.reset_popup);
    read("admob_interval", init.admob_interval);
    read("store_link", init.store_link);
    read("use_mores", init.use_mores);
    read("use_admob", init.use_admob);
    read("maintenance", init.maintenance);
    read("maintenance_info", init.maintenance_info);
    read("notice_info", init.notice_info);
    read("event_info", init.event_info);
}

void Fields(const Reader& read, InitData& data) {
    read("service_url", data.service_url);
    read("privacy_url", data.privacy_url);
    read("time", data.time);
    read("init", data.init);
    read("apps", data.apps);
    read("popup", data.popup);
    read("youtube", data.youtube);
    read("localpush", data.localpush);
    read("personalInfoGet", data.personalInfoGet);
}

void Fields(const Reader& read, Banner& banner) {
    read("tbl_key", banner.tbl_key);
    read("view_order", banner.view_order);
    read("package_name", banner.package_name);
    read("apple_id", banner.apple_id);
    read("img_text", banner.img_text);
    read("img_url", banner.img_url);
}

void Fields(const Reader& read, MoreAppData& data) {
    read("time", data.time);
    read("last_key", data.last_key);
    read("apps", data.apps);
    read("use_banner", data.use_banner);
    read("banners", data.banners);
    read("web_site", data.web_site);
}

}  // namespace

template <class Response>
std::optional<Response> ParseResponse(std::string_view json) {
    // With exceptions turned off, broken text gives a discarded value, which is no object and so
    // leads to an empty result below.
    const Json root = Json::parse(json, nullptr, false);
    // An answer that says nothing of its success is no answer.
    if (!root.is_object() || !root.contains("success") || !root["success"].is_string()) return std::nullopt;
    bool isValid = true;
    const Reader read(root, isValid);
    Response response;
    read("success", response.success);
    // The type of data decides what is accepted: an object is right for InitResponse but rejects a
    // ReviewResponse, whose data is text.
    read("data", response.data);
    return isValid ? std::optional(std::move(response)) : std::nullopt;
}

// The template's body is not in the header, so each answer type needs its line here; a new one
// without it fails to link.
template std::optional<InitResponse> ParseResponse(std::string_view);
template std::optional<MoreAppResponse> ParseResponse(std::string_view);
template std::optional<ReviewResponse> ParseResponse(std::string_view);
template std::optional<LogResponse> ParseResponse(std::string_view);

bool SaysAppNotFound(std::string_view errorBody) {
    const Json root = Json::parse(errorBody, nullptr, false);
    // On text that is not JSON, or not an object, find gives end() and the result is false.
    const auto data = root.find("data");
    return data != root.end() && data->is_string() &&
           data->get_ref<const std::string&>().find("request app is not found") != std::string::npos;
}

}  // namespace Vorla::Module::Server
