/*
 * Decides from the init answer whether the game may start, and splits a time into fields for the
 * maintenance text; nothing here keeps state.
 */
#include "shell/scenes/start_up_rules.h"

#include <ctime>

#include <fmt/core.h>

#include "engine/core/number_text.h"

namespace Vorla::Module::CommonScene {
namespace {

// Without its trailing zeros, so that 1.2 equals 1.2.0.
std::optional<std::vector<unsigned>> ParseVersion(std::string_view text) {
    if (text.find('.') == std::string_view::npos) return std::nullopt;
    std::vector<unsigned> numbers;
    // With "1.2" start goes 0, 2, 4: the last part ends at size(), so the step past it ends the
    // loop.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('.', start), text.size());
        const auto number = Engine::ParseNumber<unsigned>(text.substr(start, end - start));
        if (!number) return std::nullopt;
        numbers.push_back(*number);
        start = end + 1;
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

}  // namespace

// The end is exclusive, and with both dates missing, hence 0, the window is empty even if the
// switch is on.
bool IsUnderMaintenance(const Server::Init& init, std::int64_t nowMillis) {
    const Server::MaintenanceInfo& window = init.maintenance_info;
    return init.maintenance == 1 && window.start_date <= nowMillis && nowMillis < window.end_date;
}

bool IsUpdateForced(const Server::Init& init, int versionCode, std::string_view version) {
    const auto own = ParseVersion(version);
    const auto lowest = ParseVersion(init.force_version);
    // Either test is enough. Parts compare as numbers from the left, so 1.9 is below 1.10 and 1.2
    // is below 1.2.1.
    return versionCode < init.force_code || (own && lowest && *own < *lowest);
}

std::vector<std::string> DateFields(std::int64_t unixMillis) {
    const std::time_t seconds = unixMillis / 1000;
    std::tm date{};
    localtime_r(&seconds, &date);
    std::vector<std::string> fields{std::to_string(date.tm_year + 1900)};
    for (const int number : {date.tm_mon + 1, date.tm_mday, date.tm_hour, date.tm_min}) {
        fields.push_back(fmt::format("{:02}", number));
    }
    return fields;
}

}  // namespace Vorla::Module::CommonScene
