#include "engine/core/log.h"

#include <cstdlib>

#include "engine/core/report.h"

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

}  // namespace

void Info(std::string_view text) {
    Write("info", text);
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
