#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/service.h"

namespace Engine {

struct ReportField {
    std::string name;
    std::variant<std::string, std::vector<std::string>> value;
};

/// Something that happened, told to whoever watches the game from outside: the driver, or a test.
struct ReportEntry {
    std::string event;
    std::vector<ReportField> fields;

    /// The text of a field; empty when there is no such field or it is a list.
    std::string Text(std::string_view name) const;
};

struct Reporter : Service {
    Event<const ReportEntry&> onReport;
};

bool IsReportHeard();

/// For example `Report("sound", {{"key", key}})`.
void Report(std::string_view event, std::vector<ReportField> fields = {});

/// Tells of a "picture", "clip", "sound", "animation", "slot", "string" or the like that was asked for and is
/// not there. It fails the driver's run, and is an error in the game's log.
void ReportMissing(std::string_view kind, std::string_view name);

}  // namespace Engine
