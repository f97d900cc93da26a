#include "activities/eating/eating_scene.h"

#include <sstream>

#include "activities/eating/kitchen_staging.h"
#include "engine/core/settings.h"
#include "engine/render/line_renderer.h"

namespace {

constexpr int kTrailOrder = 80;

void AddEatingEffects() {
    using enum EatingEffect;
    AddEffects({
        {MenuChosen, "common/stars"},
        {Cooled, "common/stars", "eating_particle_sparkle"},
        {Twist, "common/twinkle"},
        {MilkReady, "eating/star_rain", "eating_particle_party"},
        {AppleCut, "eating/apple_juice"},
        {Done, "eating/well_done", "eating_particle_done"},
        {BananaCut, "eating/banana_bits"},
        {AvocadoScoop, "eating/avocado_bits"},
        {BibOn, "common/stars", "eating_particle_sparkle"},
        {FoodDip, "eating/food_splash"},
        {FoodEaten, "eating/food_crumbs"},
        {MealFinished, "common/celebration", "eating_particle_party"},
        {BottleAtMouth, "eating/contentment"},
        {VegetablesDone, "eating/well_done", "eating_particle_done"},
        {FloretPulled, "eating/broccoli_bits"},
        {CarrotCut, "eating/carrot_bits"},
        {MeatCut, "eating/meat_bits"},
        {FoodReady, "eating/well_done"},
        {LemonHalved, "eating/lemon_juice"},
        {AvocadoHalved, "eating/avocado_bits"},
        {PureeSplash, "eating/puree_splash"},
        {PowderScoop, "eating/powder_puff"},
        {Washed, "common/stars", "eating_particle_sparkle"},
    });
}

Node* AddCuttingTrail(Node* parent) {
    Node* tail = parent->AddChild("tail");
    AddIdleParticles(tail, "eating/trail_sparks", {0, 0}, kTrailOrder + 1);
    auto* trail = tail->AddChild("trail")->Add<TrailRenderer>();
    trail->sortingOrder = kTrailOrder;
    trail->startWidth = 0.22f;
    trail->startColor = Color::Hex(0xffe866);
    trail->endColor = Color::Hex(0xffc93d, 0.2f);
    return tail;
}

/// The setting "eating_start" lets a developer begin in the middle of a meal.
void ApplyStartSetting(StageManager* manager, EatingStageData* data) {
    const std::string setting = Use<Settings>().GetString("eating_start");
    std::istringstream numbers(setting);
    unsigned stage = 0;
    unsigned step = 0;
    unsigned meal = 0;
    int fruits = 0;
    numbers >> stage >> step >> meal >> fruits;

    const bool known =
        numbers.eof() && stage < manager->stages.size() && meal <= static_cast<int>(Meal::Puree);
    auto* host = known ? manager->stages[stage]->Get<CommonStage>() : nullptr;
    if (!known || (step > 0 && (!host || step >= host->objects.size()))) {
        Log::Error(fmt::format("eating_start: there is no place \"{}\"", setting));
        return;
    }
    manager->stage = static_cast<int>(stage);
    if (host) host->step = static_cast<int>(step);
    data->eatingMenu = static_cast<Meal>(meal);
    data->pureeFruit = fruits;
}

}  // namespace

void BuildEatingScene() {
    StageManager* manager = AddStageManager("eating", "bgm_puree");
    AddBackButton(manager);
    AddEatingEffects();

    auto* data = Node::Create("EatingStageData")->Add<EatingStageData>();
    data->tailEffect = AddCuttingTrail(data->GetNode());

    // In the order of `EatingStages`.
    AddMenuStage(manager);
    AddMilkStage(manager, data);
    AddFruitChoiceStage(manager);
    AddFruitPreparationStage(manager);
    AddFruitSteamingStage(manager);
    AddBlendingStage(manager);
    AddFeedingStage(manager);
    AddWashingStage(manager);
    AddCuttingStage(manager);
    AddCookingStage(manager);
    AddMixingStage(manager);

    ApplyStartSetting(manager, data);
}
