/*
 * Turns the text of a setting into a start place and points a stage manager at it. ReadStartPlace
 * checks the form and the activity's own limits; ApplyStartSetting then compares stage and step
 * with what the manager holds. The manager is written to after both checks, so a refused setting
 * leaves it as it was.
 */
#include "framework/staging/start_setting.h"

#include <cctype>
#include <limits>

#include "engine/core/number_text.h"
#include "engine/core/settings.h"
#include "framework/stage/common_stage.h"
#include "framework/stage/stage_manager.h"

namespace {

constexpr std::size_t kPlaceNumbers = 2;

bool Blank(char letter) {
    // The cast matters: isspace is undefined for a negative char, which a non-ASCII byte can be.
    return std::isspace(static_cast<unsigned char>(letter)) != 0;
}

/// The words of `text` between blanks.
std::vector<std::string_view> Words(std::string_view text) {
    // These are views into `text` and last no longer than its characters.
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        if (Blank(text[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < text.size() && !Blank(text[end])) ++end;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

}  // namespace

std::optional<StartPlace> ReadStartPlace(std::string_view text, const std::vector<int>& limits) {
    const std::vector<std::string_view> words = Words(text);
    if (words.empty() || words.size() > kPlaceNumbers + limits.size()) return std::nullopt;
    // Filled with zeros, so numbers left out at the end read as 0.
    std::vector<int> numbers(kPlaceNumbers + limits.size(), 0);
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::optional<unsigned> number = Engine::ParseNumber<unsigned>(words[i]);
        // Stage and step have no real bound yet. With limits {3}, "1 0 2" gives stage 1, step 0
        // and more {2}, while "1 0 3" is refused.
        const int limit = i < kPlaceNumbers ? std::numeric_limits<int>::max() : limits[i - kPlaceNumbers];
        if (!number || *number >= static_cast<unsigned>(limit)) return std::nullopt;
        numbers[i] = static_cast<int>(*number);
    }
    return StartPlace{numbers[0], numbers[1], {numbers.begin() + kPlaceNumbers, numbers.end()}};
}

std::optional<StartPlace> ApplyStartSetting(StageManager* manager, const std::string& key,
                                            const std::vector<int>& limits) {
    const std::string setting = Use<Settings>().GetString(key);
    if (setting.empty()) return std::nullopt;
    const std::optional<StartPlace> place = ReadStartPlace(setting, limits);
    const bool staged = place && place->stage < static_cast<int>(manager->stages.size());
    auto* host = staged ? manager->stages[place->stage]->Get<CommonStage>() : nullptr;
    // Step 0 is accepted even for a stage without a CommonStage; a later step needs one, and must
    // be an index into its objects.
    if (!staged || (place->step > 0 && (!host || place->step >= static_cast<int>(host->objects.size())))) {
        Log::Error(fmt::format("{}: there is no place \"{}\"", key, setting));
        return std::nullopt;
    }
    manager->stage = place->stage;
    if (host) host->step = place->step;
    return place;
}
