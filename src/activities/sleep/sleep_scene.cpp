/*
 * Assembles the bedtime scene: the manager first, then the effects the steps ask for by
 * SleepEffect index, then the two stages.
 */
#include "activities/sleep/sleep_scene.h"

#include "activities/sleep/sleep.h"
#include "framework/staging.h"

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

    // The order of these calls is the order of the stages, the bedside before the sky.
    AddBedsideStage(manager);
    AddSkyStage(manager);
    // Comes last, when the stages it applies to exist.
    ApplyStartSetting(manager, Activity(GameId::Sleep).startSetting);
}
