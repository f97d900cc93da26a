#pragma once

#include <string>
#include <vector>

#include "engine/core/report.h"

/// Keeps what the game reports, for a test to look through.
class ReportLog : public Engine::Tracked {
public:
    /// Starts to listen to the running world.
    void Listen();
    void Clear() { _entries.clear(); }

    /// One field of every event of a kind, in order: `Values("sound", "key")`.
    std::vector<std::string> Values(std::string_view event, std::string_view field) const;
    /// The texts logged at "info", "warning" or "error".
    std::vector<std::string> Logged(std::string_view level) const;
    /// Every error logged and everything missing.
    std::vector<std::string> Problems() const;
    const std::vector<Engine::ReportEntry>& Entries() const { return _entries; }

private:
    std::vector<Engine::ReportEntry> _entries;
};
