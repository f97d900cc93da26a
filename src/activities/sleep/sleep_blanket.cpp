/*
 * Runs the blanket step: the baby lies with closed eyes while the hand brings the folded blanket,
 * and a drop on her swaps it for the spread picture. Both pictures are picked by the chosen baby's
 * index.
 */
#include "activities/sleep/sleep_blanket.h"

#include "activities/sleep/sleep.h"

namespace {

constexpr float kSpreadScale = 1.1f;
constexpr float kSpreadSeconds = 0.4f;
/// The baby wriggles happily this often before the step ends.
constexpr int kJoyPasses = 3;

}  // namespace

void SleepBlanket::Begin() {
    obj->Get<SpriteRenderer>()->sprite = foldBlanket.at(TendraGameData::Instance()->ChosenBaby());
    SetSkeletonAnimation(Baby(), GetAniName("closeeyes"), true, false,
                         Bind([] { PlaySound(BabyKey("sleep_3_{0}_sleep")); }));
    BringIn();
}

void SleepBlanket::OnPlaced() {
    const Vec2 place = target->GetNode()->Position();
    PlaySound("sleep_2_ bedding_stick");
    PlayEffect(SleepEffect::Tucked, place + kTuckedEffectOffset);

    obj->SetPosition(place);
    // Down from the carried order 30 to 8: over the baby at 4, but under the table at 10 and the
    // hand at 20.
    obj->Get<SpriteRenderer>()->sortingOrder = BedsideOrder::kBlanket;
    // Two legs, up to 1.1 and back, 0.8 seconds in all.
    Tweens::Scale(obj, kSpreadScale, kSpreadSeconds).SetLoops(2, LoopType::Yoyo);
    obj->Get<SpriteRenderer>()->sprite = blanket.at(TendraGameData::Instance()->ChosenBaby());

    PlaySound(BabyKey("sleep_2_{0}_joy_02"));
    SetSkeletonAnimation(Baby(), Repeated(GetAniName("joy_02"), kJoyPasses), false, false,
                         Bind(&SleepBlanket::Done));
}
