/*
 * Carries each dish over the blender, empties it and sends it away. `EmptyAndLeave` fixes that
 * order and awaits the `PutIn` of the derived step, which either tips loose pieces into the
 * blender or plays a pouring skeleton. A step is done only after its dish has gone.
 */
#include "activities/eating/baby_food/ingredient_steps.h"

namespace {

// A dish is carried in front of the blender, and emptied between its back and its front.
constexpr int kTippedPlateOrder = 13;
constexpr int kFallingOrder = 14;
constexpr int kPouringOrder = 15;

constexpr float kTippedSeconds = 2;

}  // namespace

void IngredientStep::Begin() {
    BringIn();
}

Routine IngredientStep::EmptyAndLeave() {
    co_await MoveOnto(obj, target);
    co_await PutIn();
    co_await SendAway(obj);
    Done();
}

Routine TippedIngredientStep::TipIn(const char* sound) {
    PlaySound(sound);
    // The pieces change parents first, so that they stay in the blender when the plate leaves.
    pieceParent->SetParent(mixerParent);
    obj->Get<SpriteRenderer>()->sortingOrder = kTippedPlateOrder;
    for (SpriteRenderer* piece : pieceParent->GetAllInChildren<SpriteRenderer>()) {
        piece->sortingOrder = kFallingOrder;
    }
    SetFalling(pieceParent, true);
    co_await Tip(obj, kTippedSeconds);
}

void Eating0304Vege::Begin() {
    EatingData()->BabyIdleAni(Baby(), BabyKey("meal_1_{0}_idle"));
    // The offer waits until the dish has slid in.
    SlideIn(parent).OnComplete(Bind(&Eating0304Vege::Offer));
}

Routine PouredIngredientStep::Pour(const char* sound, const char* then) {
    PlaySound(sound);
    auto* dish = obj->Get<Skeleton>();
    ChangeSkeletonOrder(dish, kPouringOrder);
    const Signal poured;
    // The signal belongs to "pour" alone, so a queued animation such as "empty" does not hold up
    // the step.
    dish->Play("pour", false, poured);
    if (then) dish->Queue(then);
    co_await poured;
    co_await After(kPauseSeconds);
}

Routine Eating0304Rice::PutIn() {
    // The blender's front starts to change as the pouring starts, not after it.
    SetSkeletonAnimation(mixerFront, "rice");
    return Pour("meal_4_rice_put_in");
}

Routine Eating0304Water::PutIn() {
    SetSkeletonAnimation(mixerFront, "water-idle_water", true);
    return Pour("meal_4_water_put_in", "empty");
}
