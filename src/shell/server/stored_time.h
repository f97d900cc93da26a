#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/number_text.h"
#include "engine/storage/preferences.h"

// The preferences' integers are too small for dates, which are kept as decimal text.

inline void StoreTime(const std::string& key, std::int64_t time) {
    Engine::Use<Engine::Preferences>().SetString(key, std::to_string(time));
}

/// Nothing when the key holds no date.
inline std::optional<std::int64_t> StoredTime(const std::string& key) {
    const auto time = Engine::ParseNumber<std::int64_t>(Engine::Use<Engine::Preferences>().GetString(key));
    return time >= 0 ? time : std::nullopt;
}
