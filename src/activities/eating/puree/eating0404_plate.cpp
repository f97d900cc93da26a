/*
 * Pours the puree into the baby's bowl and hands over to the feeding stage. Begin gives both bowls
 * the look of the chosen puree and brings them into place. OnPlaced then starts Pour, which plays
 * both sides of the pouring, shows the baby's joy and changes the stage.
 */
#include "activities/eating/puree/eating0404_plate.h"

namespace {

constexpr int kCarriedOrder = 20;
/// Between the two halves of the baby's bowl.
constexpr int kPouringOrder = 16;
constexpr float kPourSeconds = 2;
constexpr float kJoySeconds = 1.2f;

}  // namespace

void Eating0404Plate::Begin() {
    const std::string variant = EatingData()->PureeVariant();
    for (Skeleton* half : bowlSk) ChangeSkeletonSkin(half, variant);
    for (Skeleton* half : plate) {
        ChangeSkeletonSkin(half, variant);
        // Held at its start until Pour sets the time scale to 1.
        SetSkeletonAnimationTime(half, "up", 0);
    }
    SetLayerOrders(bowlSk, kCarriedOrder);
    Tweens::MoveX(obj->Parent(), bowlPos->Position().x, 0.5f).SetEase(Ease::OutQuart);
    BringIn();
}

Routine Eating0404Plate::Pour() {
    co_await MoveOnto(obj, target);
    PlaySound("puree_7_meal_put_in");
    mask->SetEnabled(true);
    SetLayerOrders(bowlSk, kPouringOrder);
    for (Skeleton* half : bowlSk) SetAnimation(half, "pour", false);
    for (Skeleton* half : plate) half->SetTimeScale(1);
    co_await After(kPourSeconds);

    for (Skeleton* half : bowlSk) SetAnimation(half, "empty", false);
    PlayEffect(EatingEffect::Done);
    PlaySound(BabyKey("puree_7_meal_{0}_joy"));
    SetAnimation(Baby(), StageAni("joy"), true);
    Tweens::MoveX(parent, platePos->Position().x, 0.5f);
    co_await SendAway(obj);
    co_await After(kJoySeconds);
    // Recorded before the stage changes, so that it is set when the feeding starts.
    EatingData()->eatingMenu = Meal::Puree;
    StageManager::Instance()->SetStageWithFade(EatingStages::Feeding);
}
