#include "activities/sleep/sleep_scene.h"

#include "activities/sleep/sleep.h"
#include "engine/core/settings.h"
#include "framework/staging.h"

namespace {

/// The setting "sleep_start" lets a developer begin with the star fishing.
void ApplyStartSetting(StageManager* manager) {
    const std::string setting = Use<Settings>().GetString("sleep_start");
    if (setting.empty()) return;
    const auto stage = static_cast<std::size_t>(setting.front() - '0');
    if (setting.size() != 1 || stage >= manager->stages.size()) {
        Log::Error(fmt::format("sleep_start: there is no stage \"{}\"", setting));
        return;
    }
    manager->stage = static_cast<int>(stage);
}

}  // namespace

void BuildSleepScene() {
    StageManager* manager = AddStageManager("sleep", "bgm_bedtime");
    AddBackButton(manager);
    using enum SleepEffect;
    AddEffects({
        {Tucked, "sleep/tucked", "sleep_effect_stick"},
        {NightLights, "sleep/night_lights", "sleep_effect_lights"},
        {Milestone, "sleep/milestone", "sleep_effect_milestone"},
        {Hooked, "sleep/hooked"},
        {Shelved, "sleep/shelved", "sleep_effect_shelf"},
        {Burst, "sleep/burst", "sleep_effect_burst"},
        {Farewell, "sleep/farewell"},
        {Finale, "common/celebration", "sleep_effect_finale"},
        {ToGauge, "sleep/to_gauge"},
        {MusicNotes, "sleep/notes"},
    });

    AddBedsideStage(manager);
    AddSkyStage(manager);
    ApplyStartSetting(manager);
}
