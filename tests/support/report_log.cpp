/*
 * Collects the reports of the running world in the order they come, and answers a test's questions
 * by filtering that one list. Nothing is collected before Listen.
 */
#include "support/report_log.h"

using namespace Engine;

// Entries gathered earlier stay, so a log that listens again after a restart still holds what came
// before.
void ReportLog::Listen() {
    Use<Reporter>().onReport.Add(Bind([this](const ReportEntry& entry) { _entries.push_back(entry); }));
}

std::vector<std::string> ReportLog::Values(std::string_view event, std::string_view field) const {
    std::vector<std::string> values;
    for (const ReportEntry& entry : _entries) {
        if (entry.event == event) values.push_back(entry.Text(field));
    }
    return values;
}

std::vector<std::string> ReportLog::Logged(std::string_view level) const {
    std::vector<std::string> texts;
    for (const ReportEntry& entry : _entries) {
        if (entry.event == "log" && entry.Text("level") == level) texts.push_back(entry.Text("text"));
    }
    return texts;
}

// Errors come first, then what was missing, whatever order they happened in. Warnings do not
// count. A missing "sound" called "pop" reads "missing sound pop".
std::vector<std::string> ReportLog::Problems() const {
    std::vector<std::string> problems = Logged("error");
    for (const ReportEntry& entry : _entries) {
        if (entry.event == "missing")
            problems.push_back("missing " + entry.Text("kind") + " " + entry.Text("name"));
    }
    return problems;
}
