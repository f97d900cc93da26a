/*
 * Turns an event into one report of the kind `analytics`: the name first, then the parameters in
 * their given order as decimal text.
 */
#include "module/native/analytics.h"

#include "engine/core/report.h"

namespace Vorla::Module::Native {

void Analytics::LogEvent(const std::string& name, const Parameters& parameters) const {
    std::vector<Engine::ReportField> fields{{"name", name}};
    for (const auto& [parameter, value] : parameters) fields.push_back({parameter, std::to_string(value)});
    Engine::Report("analytics", std::move(fields));
}

}  // namespace Vorla::Module::Native
