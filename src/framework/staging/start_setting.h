#pragma once

// Where a developer lets an activity begin: its start setting ("walk_start = \"2 3\"").

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class StageManager;

/// A place that a start setting names: a stage, a step of it, and then the numbers of the activity's own (the
/// meal, the doll). Numbers left out are 0.
struct StartPlace {
    int stage = 0;
    int step = 0;
    /// As many as the activity has limits.
    std::vector<int> more;
};

/// `text` as "STAGE STEP MORE...": whole numbers from 0, written as digits and parted by blanks, at most two
/// and then one below each of `limits`. Nothing if the text is empty, blank, holds anything else or one
/// number too many, or a number of the activity's own is not below its limit.
std::optional<StartPlace> ReadStartPlace(std::string_view text, const std::vector<int>& limits = {});

/// Begins the manager at the place that the setting `key` names, and returns it, when the place is one of the
/// manager's: a stage, or a step of a stage that runs steps. Empty, the setting changes nothing; naming no
/// such place, it is logged and changes nothing.
std::optional<StartPlace> ApplyStartSetting(StageManager* manager, const std::string& key,
                                            const std::vector<int>& limits = {});
