/*
 * Passes named events to the listeners of one service, and sends missing things to the log when
 * nobody listens.
 */
#include "engine/core/report.h"

#include "engine/core/log.h"

namespace Engine {

std::string ReportEntry::Text(std::string_view name) const {
    for (const ReportField& field : fields) {
        // A list under the wanted name is passed over and the search goes on.
        const auto* text = std::get_if<std::string>(&field.value);
        if (text && field.name == name) return *text;
    }
    return {};
}

bool IsReportHeard() {
    const Reporter* reporter = FindService<Reporter>();
    return reporter && !reporter->onReport.Empty();
}

void Report(std::string_view event, std::vector<ReportField> fields) {
    if (IsReportHeard()) Use<Reporter>().onReport.Invoke({std::string(event), std::move(fields)});
}

void ReportMissing(std::string_view kind, std::string_view name) {
    // With a listener, `Log::Error` would arrive as a "log" report with one line of text; this
    // keeps kind and name as separate fields.
    if (IsReportHeard()) {
        Report("missing", {{"kind", std::string(kind)}, {"name", std::string(name)}});
    } else {
        Log::Error("missing {}: {}", kind, name);
    }
}

}  // namespace Engine
