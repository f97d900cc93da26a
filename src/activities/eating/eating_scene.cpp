/*
 * Puts the whole eating scene together. The manager comes first, then the effects and the shared
 * data with its finger trail, and then the stages. They are added one after another, and that
 * order has to match `EatingStages`, because other code asks for a stage by its number there. Last
 * of all, a developer's start setting may change the place, the meal and the fruits.
 */
#include "activities/eating/eating_scene.h"

#include "activities/eating/kitchen_staging.h"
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
    // Added before the trail, which has to end up as child 1, where `EatingStageData` looks for
    // it. One order higher, the sparks are drawn over the trail.
    AddIdleParticles(tail, "eating/trail_sparks", {0, 0}, kTrailOrder + 1);
    auto* trail = tail->AddChild("trail")->Add<TrailRenderer>();
    trail->sortingOrder = kTrailOrder;
    trail->startWidth = 0.22f;
    trail->startColor = Color::Hex(0xffe866);
    trail->endColor = Color::Hex(0xffc93d, 0.2f);
    return tail;
}

/// The start setting ("eating_start") lets a developer begin in the middle of a meal, as "STAGE STEP MEAL
/// FRUITS".
void ApplyEatingStart(StageManager* manager, EatingStageData* data) {
    // These are counts, not highest values: `Puree` is 2, which makes 3 meals, and four fruit bits
    // make 16 sums, from 0 to 15.
    constexpr int kMeals = static_cast<int>(Meal::Puree) + 1;
    constexpr int kFruitSums = 1 << Fruit::kCount;
    const std::optional<StartPlace> place =
        ApplyStartSetting(manager, Activity(GameId::Eating).startSetting, {kMeals, kFruitSums});
    if (!place) return;
    // `more` holds what follows the stage and the step. In "6 0 2 5" it is 2 and 5: the puree, of
    // apple (1) and avocado (4).
    data->eatingMenu = static_cast<Meal>(place->more[0]);
    data->pureeFruit = place->more[1];
}

}  // namespace

void BuildEatingScene() {
    StageManager* manager = AddStageManager("eating", "bgm_puree");
    AddBackButton(manager);
    AddEatingEffects();

    // Made before the stages, because the milk stage is handed it.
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

    // Comes after the stages, so that the place it starts from is already in the list.
    ApplyEatingStart(manager, data);
}
