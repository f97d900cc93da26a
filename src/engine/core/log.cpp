#include "engine/core/log.h"

#include <cstdlib>

#include "engine/core/report.h"
#include "engine/core/settings.h"

namespace Engine::Log {
namespace {

void Print(std::string_view level, std::string_view text) {
    fmt::print(stderr, "{}: {}\n", level, text);
}

void Write(const char* level, std::string_view text) {
    if (IsReportHeard()) {
        Report("log", {{"level", level}, {"text", std::string(text)}});
    } else {
        Print(level, text);
    }
}

/// The game keeps its running commentary off the terminal unless asked. A tool has no such setting.
bool IsQuiet() {
    const Settings* settings = FindService<Settings>();
    return settings && settings->GetString("verbose") == "false" && !settings->GetBool("debug");
}

}  // namespace

void Info(std::string_view text) {
    if (IsReportHeard() || !IsQuiet()) Write("info", text);
}

void Warning(std::string_view text) {
    Write("warning", text);
}

void Error(std::string_view text) {
    Write("error", text);
}

void Fatal(std::string_view text) {
    std::fflush(stdout);
    Print("fatal", text);
    std::abort();
}

}  // namespace Engine::Log
