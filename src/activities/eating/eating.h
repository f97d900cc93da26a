#pragma once

// What every stage and step of the eating activity is written with.

#include "activities/eating/eating_stage_data.h"
#include "framework/activity.h"
#include "framework/gestures/pouring.h"
#include "framework/toolbox/curves.h"

/// The scene's stages. A stage that names no other is followed by the next in this list.
namespace EatingStages {
enum : int {
    Menu,
    Milk,
    FruitChoice,
    FruitPreparation,
    FruitSteaming,
    Blending,
    Feeding,
    Washing,
    Cutting,
    Cooking,
    Mixing,
};
}  // namespace EatingStages

/// The indices of the scene's effect pool.
enum class EatingEffect {
    MenuChosen = 1,
    Cooled = 3,
    Twist = 4,
    MilkReady = 5,
    AppleCut = 6,
    Done = 7,
    BananaCut = 8,
    AvocadoScoop = 9,
    BibOn = 10,
    FoodDip = 11,
    FoodEaten = 12,
    MealFinished = 13,
    BottleAtMouth = 14,
    VegetablesDone = 15,
    FloretPulled = 16,
    CarrotCut = 17,
    MeatCut = 18,
    FoodReady = 19,
    LemonHalved = 20,
    AvocadoHalved = 21,
    PureeSplash = 22,
    PowderScoop = 23,
    Washed = 24,
};

/// How much a tool swells under the finger.
constexpr float kPressedScale = 1.1f;
/// How long a result stays on show before the meal goes on.
constexpr float kAdmireSeconds = 2;
/// The pause between two things that happen by themselves.
constexpr float kPauseSeconds = 1;

inline EatingStageData* EatingData() {
    return EatingStageData::Instance();
}

/// Something that waits below the screen comes up to local y 0.
inline Tween RiseIn(Node* node, float seconds) {
    return Tweens::LocalMoveY(node, 0, seconds).SetEase(Ease::OutBack);
}

/// A wobble that starts from the size at rest, so that several in quick succession leave nothing squashed.
inline void WobbleAnew(Node* node) {
    Tweens::Kill(node);
    SetScale(node, 1);
    ObjectCommonAnimationWave(node);
}

/// With its sound, something that has done its work slides off to the right.
inline Tween SendAway(Node* node, float distance = kOutOfView, float seconds = 0.8f) {
    PlaySound("object_disappear");
    return GoToOutSide(node, Side::Right, distance, seconds);
}
