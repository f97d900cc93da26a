/*
 * Builds the bath scene: one stage manager with a back button, the pool of effects, the shared
 * data and the four stages. The stages are added to the manager one after another, so the order of
 * the calls has to match their numbers. The start setting is applied once they all exist, and the
 * washing stage is arranged after that.
 */
#include "activities/bath/bath_scene.h"

#include "activities/bath/bath_scenes.h"
#include "activities/bath/bath_staging.h"

namespace {

void AddBathEffects() {
    using enum BathEffect;
    // Each entry carries its own number, as the numbers have gaps: 18 is followed by 21, and 21 by
    // 24.
    AddEffects({
        {Bubbles, "bath/ambient"},
        {TeethClean, "bath/teeth", "bath_effect_clean"},
        {Clean, "bath/clean", "bath_effect_clean"},
        {HandleTurned, "common/twinkle", "bath_effect_star"},
        {WarmWater, "bath/warm"},
        {IntoTheTub, "bath/splash", "bath_effect_splash"},
        {PlayChosen, "common/stars"},
        {IntoTheBasket, "common/stars", "bath_effect_star"},
        {GaugeCell, "common/twinkle"},
        {FishingWon, "bath/party", "bath_effect_party"},
        {PlayOver, "common/celebration"},
        {PaintBlue, "bath/paint_blue", "bath_effect_pop"},
        {PaintRed, "bath/paint_red", "bath_effect_pop"},
        {PaintYellow, "bath/paint_yellow", "bath_effect_pop"},
        {TubeInWater, "bath/splash", "bath_effect_splash"},
        {LotionSpread, "common/twinkle"},
        {DiaperOn, "common/stars"},
        {AllDone, "common/celebration"},
        {Pump, "bath/pump", "bath_effect_bubbles"},
        {TubeInPurple, "bath/splash_purple", "bath_effect_splash"},
        {TubeInGreen, "bath/splash_green", "bath_effect_splash"},
        {TubeInOrange, "bath/splash_orange", "bath_effect_splash"},
    });
}

}  // namespace

void BuildBathScene() {
    StageManager* manager = AddStageManager("bath", "");
    AddBackButton(manager);
    AddBathEffects();
    // Made before the stages, since the paint stage is handed this object.
    auto* data = Node::Create("BathStageData")->Add<BathStageData>();

    // In the order of `BathStages`.
    AddBathWashingStage(manager);
    AddBathPaintStage(manager, data);
    AddBathFishingStage(manager);
    AddBathCareStage(manager);
    ApplyStartSetting(manager, Activity(GameId::Bath).startSetting);
    ArrangeWashingStart(manager);
}
