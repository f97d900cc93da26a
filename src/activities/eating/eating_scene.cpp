#include "activities/eating/eating_scene.h"

#include <sstream>

#include "activities/eating/kitchen_staging.h"
#include "engine/core/settings.h"
#include "engine/render/line_renderer.h"

namespace {

constexpr int kTrailOrder = 80;

PooledEffect Effect(EatingEffect index, const std::string& name, std::string sound = {}) {
    return {static_cast<int>(index), "eating/" + name, std::move(sound)};
}

void AddEatingEffects() {
    using enum EatingEffect;
    AddEffects({
        Effect(MenuChosen, "star_burst"),
        Effect(Cooled, "frost", "eating_particle_sparkle"),
        Effect(Twist, "twinkle"),
        Effect(MilkReady, "star_rain", "eating_particle_party"),
        Effect(AppleCut, "apple_juice"),
        Effect(Done, "well_done", "eating_particle_done"),
        Effect(BananaCut, "banana_bits"),
        Effect(AvocadoScoop, "avocado_bits"),
        Effect(BibOn, "star_burst", "eating_particle_sparkle"),
        Effect(FoodDip, "food_splash"),
        Effect(FoodEaten, "food_crumbs"),
        Effect(MealFinished, "heart_rain", "eating_particle_party"),
        Effect(BottleAtMouth, "little_hearts"),
        Effect(VegetablesDone, "well_done", "eating_particle_done"),
        Effect(FloretPulled, "broccoli_bits"),
        Effect(CarrotCut, "carrot_bits"),
        Effect(MeatCut, "meat_bits"),
        Effect(FoodReady, "well_done"),
        Effect(LemonHalved, "lemon_juice"),
        Effect(AvocadoHalved, "avocado_bits"),
        Effect(PureeSplash, "puree_splash"),
        Effect(PowderScoop, "powder_puff"),
        Effect(Washed, "frost", "eating_particle_sparkle"),
    });
}

Node* AddCuttingTrail(Node* parent) {
    Node* tail = parent->AddChild("tail");
    AddIdleParticles(tail, "eating/trail_sparks", {0, 0}, kTrailOrder + 1);
    auto* trail = tail->AddChild("trail")->Add<TrailRenderer>();
    trail->sortingOrder = kTrailOrder;
    trail->startWidth = 0.22f;
    trail->endColor = Color::Hex(0xfff3b0, 0.2f);
    return tail;
}

/// The setting "eating_start" lets a developer begin in the middle of a meal.
void ApplyStartSetting(StageManager* manager, EatingStageData* data) {
    std::istringstream numbers(Use<Settings>().GetString("eating_start"));
    int step = 0;
    int meal = 0;
    numbers >> manager->stage >> step >> meal >> data->pureeFruit;
    data->eatingMenu = static_cast<Meal>(meal);
    if (step > 0) manager->stages.at(manager->stage)->Get<CommonStage>()->step = step;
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
