/*
 * Slides in the bowl and offers it; placing it drops the vegetables into the steamer and closes
 * the lid. `Cook` then fades in their cooked looks, lifts the lid to show them and sends the
 * steamer away. The vegetables stay under `fruitParent` throughout, and only that holder changes
 * parents.
 */
#include "activities/eating/baby_food/eating0303_vege.h"

namespace {

constexpr float kSteamSeconds = 4;
constexpr float kAwayDistance = 10;
constexpr float kTippedSeconds = 2.5f;

}  // namespace

void Eating0303Vege::Begin() {
    PlaySound("object_appear");
    SlideIn(parent, 0.8f, Bind(&Eating0303Vege::Offer));
}

Routine Eating0303Vege::TipIn() {
    co_await MoveOnto(obj, target);
    PlaySound("meal_2_ingredient_put_in");
    // The holder leaves the bowl before the bowl is sent away, or the vegetables would go with it.
    fruitParent->SetParent(steamerFront->GetNode());
    steamerFront->SetEnabled(true);
    SetFalling(fruitParent, true);
    co_await Tip(obj, kTippedSeconds);
    co_await Cover(lib);
}

Routine Eating0303Vege::Cook() {
    PlaySound("meal_2_induction_on");
    for (const Node* piece : fruitParent->Children()) {
        Tweens::Fade(piece->Child(0)->Get<SpriteRenderer>(), 1, kSteamSeconds);
    }
    co_await After(kSteamSeconds);

    SwitchOff();
    PlayEffect(EatingEffect::Done);
    PlaySound("object_disappear_02");
    co_await GoToOutSide(lib, Side::Top, kAwayDistance);
    SetFalling(fruitParent, false);
    co_await After(kAdmireSeconds);

    PlaySound("object_disappear_02");
    co_await GoToOutSide(saucepan, Side::Bottom, kAwayDistance);
    Done();
}
