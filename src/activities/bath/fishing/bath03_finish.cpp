/*
 * Plays the ending as one timed routine, started when the ending is switched on. It sets up baby,
 * basket and water while the white fades, then swims the baby in and asks for the next stage about
 * five seconds later.
 */
#include "activities/bath/fishing/bath03_finish.h"

namespace {

constexpr float kSwimAfter = 1;
constexpr float kSwimSeconds = 1;
constexpr float kStayAfterArriving = 3;
/// Between the tub's back and the baby.
constexpr int kBasketOrder = 5;

}  // namespace

Routine Bath03Finish::Play() {
    JustFadeOutWhite();
    ShowChosenBaby(sk);
    // With its sorting group on, the basket and its figures sort as one unit at order 5.
    basket->SetEnabled(true);
    basket->sortingOrder = kBasketOrder;
    basket->GetNode()->SetPosition(basketPos->Position());
    // Undoes the swelling to 1.2 from `Bath03Stage::Win`.
    SetScale(basket->GetNode(), 1);
    for (int layer = 0; layer < 2; ++layer) {
        SetSkeletonSlotColor(tub[layer], "tub_water",
                             BathStageData::WaterColor(BathStageData::kPlainWater, layer));
    }
    SetAnimation(sk, "03_bath/swim", true);
    co_await After(kSwimAfter);
    PlaySound(BabyKey("paint_1_{0}_swim"));
    co_await Tweens::LocalMoveX(babyPos, 0, kSwimSeconds);
    effect->SetActive(false);
    SetAnimation(sk, "03_bath/happy", true);
    PlayEffect(BathEffect::PlayOver);
    co_await After(kStayAfterArriving);
    StageManager::Instance()->SetStageWithFade(BathStages::Care);
}
